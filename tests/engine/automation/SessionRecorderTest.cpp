/*
 * Feeds keyboard, pointer and mouse input to a running engine while a SessionRecorder writes it to
 * a file, then compares the file step by step with the expected script. The input is set between
 * frames and recorded by the frame that follows, so the waits in the file count frames up to that
 * one. At the end the text is parsed as a script, to show that a recording can be read back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/BuiltInSteps.h"
#include "engine/automation/Script.h"
#include "engine/automation/SessionRecorder.h"
#include "engine/automation/StepTable.h"
#include "engine/core/Engine.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

TEST(SessionRecorderTest, WritesTheInputAsAScriptThatParses) {
    test::TempFolder folder;
    const std::string path = folder.File("session.jsonl");
    Engine engine;
    Keyboard keyboard;
    Pointer pointer;
    Mouse mouse;
    keyboard.Attach(engine);
    pointer.Attach(engine);
    mouse.Attach(engine);
    SessionRecorder recorder;
    ASSERT_TRUE(recorder.Open(engine, path));

    // A quarter of a second is exact in binary, so sums such as 0.5 and 0.75 can be compared
    // without a tolerance.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.25f);
    };
    frames(2);  // nothing happens: nothing is written
    // Seen by the third frame, which makes the first wait 3 * 0.25 = 0.75 s.
    keyboard.SetKey("w", true);
    frames(2);
    keyboard.SetKey("w", false);
    keyboard.SetKey("space", true);  // a tap between two frames
    keyboard.SetKey("space", false);
    frames(1);
    pointer.SetPosition(100, 200);
    frames(1);  // a move without a press is left out
    pointer.SetDown(true);
    frames(1);
    // With the button held, a move is recorded, as a pointer step without "down".
    pointer.SetPosition(130, 200);
    frames(1);
    pointer.SetDown(false);
    frames(1);
    mouse.SetButton("rightButton", true);  // a drag with the right button
    frames(1);
    pointer.SetPosition(160, 180);
    frames(1);
    mouse.SetButton("rightButton", false);
    frames(1);
    // The recording is closed before the file is read, so that the closing "quit" is in it.
    recorder.Close();

    const std::optional<std::string> text = Files::ReadText(path);
    ASSERT_TRUE(text);
    std::vector<nlohmann::json> steps;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments are not steps, so they stay out of the comparison.
        if (!line.empty() && line[0] != '#') steps.push_back(nlohmann::json::parse(line));
    }
    // Input of one frame shares one wait, and the order of the calls is not kept: w was let go
    // before the tap on space but is written after it. The move to 100, 200 shows up only as the
    // position of the later press, 0.5 s after the keys.
    const std::vector<nlohmann::json> expected = {
        {{"do", "wait"}, {"seconds", 0.75}},
        {{"do", "key"}, {"key", "w"}, {"down", true}},
        {{"do", "wait"}, {"seconds", 0.5}},
        {{"do", "key"}, {"key", "space"}, {"down", true}},
        {{"do", "key"}, {"key", "space"}, {"down", false}},
        {{"do", "key"}, {"key", "w"}, {"down", false}},
        {{"do", "wait"}, {"seconds", 0.5}},
        {{"do", "pointer"}, {"x", 100.0}, {"y", 200.0}, {"down", true}},
        {{"do", "wait"}, {"seconds", 0.25}},
        {{"do", "pointer"}, {"x", 130.0}, {"y", 200.0}},
        {{"do", "wait"}, {"seconds", 0.25}},
        {{"do", "pointer"}, {"x", 130.0}, {"y", 200.0}, {"down", false}},
        {{"do", "wait"}, {"seconds", 0.25}},
        {{"do", "pointer"}, {"x", 130.0}, {"y", 200.0}, {"right", true}},
        {{"do", "wait"}, {"seconds", 0.25}},
        {{"do", "pointer"}, {"x", 160.0}, {"y", 180.0}},
        {{"do", "wait"}, {"seconds", 0.25}},
        {{"do", "pointer"}, {"x", 160.0}, {"y", 180.0}, {"right", false}},
        {{"do", "quit"}},
    };
    EXPECT_EQ(steps, expected);

    StepTable table;
    RegisterBuiltInSteps(table);
    const Result<Script> parsed = Script::Parse(*text, path, table);
    EXPECT_TRUE(parsed) << parsed.Error();
}

}  // namespace
}  // namespace engine
