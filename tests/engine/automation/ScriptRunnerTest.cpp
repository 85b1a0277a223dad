/*
 * Runs short scripts through a real engine and checks what each step did, in which frame, and how
 * the script ended. A test hands JSON lines to Start, which parses them against the step table and
 * attaches a runner; Frames then advances the engine, and the first steps run in frame 1. Steps
 * follow one another within a frame until one has to wait, fails or ends the script. Snapshot
 * steps write one JSON object per line into a string, which Snapshots reads back for the checks.
 * Steps must be registered before Start, because parsing looks them up.
 */
#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/automation/BuiltInSteps.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Pointer.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// Runs `onFrame` in its per-frame step, where game code reads the devices.
struct FrameProbe : Component {
    std::function<void()> onFrame;
    void OnFrame() override {
        // Calling an empty std::function throws, so a probe that has no callback yet does nothing.
        if (onFrame) onFrame();
    }
};

// An engine with the host's systems, a script runner and snapshots written to a string.
class ScriptRunnerTest : public testing::Test {
protected:
    // Loading the scene here gives each test an active scene with a "gate" in it, and puts the
    // "Scene 'Yard' loaded" line in the log that the first snapshot is expected to carry.
    ScriptRunnerTest() {
        RegisterBuiltInSteps(steps);
        engine.Systems().Add(dataFolder);
        engine.Systems().Add(prefs);
        engine.Systems().Add(app);
        keyboard.Attach(engine);
        pointer.Attach(engine);
        mouse.Attach(engine);
        engine.Scenes().RegisterScene("Yard", [](Scene& scene) { scene.CreateObject("gate"); });
        engine.Scenes().LoadSceneNow("Yard");
    }

    // Lines of `text` count from 1, and failures name them after "test.jsonl", as in
    // "test.jsonl:3:". The ASSERT leaves Start before a failed result is dereferenced.
    void Start(std::string_view text) {
        auto script = Script::Parse(text, "test.jsonl", steps);
        ASSERT_TRUE(script) << script.Error();
        runner = std::make_unique<ScriptRunner>(std::move(*script), steps);
        runner->Attach(engine);
    }
    // The fixed step makes seconds and frames interchangeable in the tests: 0.05 s is 3 frames.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / 60.0f);
    }
    // Parses the whole output from its start at each call, so index 0 stays the first snapshot of
    // the test however often this is called. A line that is not JSON makes parse throw, which
    // fails the test.
    [[nodiscard]] std::vector<nlohmann::json> Snapshots() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Declared first because the data folder and the preferences below take their paths from it
    // while they are constructed.
    test::TempFolder folder;
    DataFolder dataFolder = DataFolder::Resolve(folder.Path());
    Preferences prefs{folder.File("prefs.json")};
    App app;
    std::ostringstream out;
    StepTable steps;
    Engine engine;
    // After the engine, so they leave it before it goes.
    Keyboard keyboard;
    Pointer pointer;
    Mouse mouse;
    // Holds on to the engine and the stream, so both are declared above it and outlive it.
    SnapshotWriter snapshots{engine, out};
    // Null until Start. As the last member it is destroyed first, while the steps and the engine
    // it works with still exist.
    std::unique_ptr<ScriptRunner> runner;
};

// The first wait begins in frame 1 and ends in frame 4. A wait of 0 frames does not end the frame,
// so "a" and "b" both carry frame 4. The 0.05 s wait begins there and takes 3 frames of real time,
// to frame 7; by scaled time it would take 6. Hence the script still runs after 6 frames and is
// finished after 7.
TEST_F(ScriptRunnerTest, WaitsLetExactlyTheirFramesOrRealSecondsPass) {
    engine.GetTime().SetTimeScale(0.5f);  // seconds waits go by real time
    Start(R"({"do": "wait", "frames": 3}
{"do": "snapshot", "label": "a"}
{"do": "wait", "frames": 0}
{"do": "snapshot", "label": "b"}
{"do": "wait", "seconds": 0.05}
{"do": "snapshot", "label": "c"})");
    Frames(6);
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Running);
    Frames(1);
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Finished);

    const auto lines = Snapshots();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["frame"], 4) << "steps after a 3-frame wait begun in frame 1 run in frame 4";
    EXPECT_EQ(lines[1]["frame"], 4);
    EXPECT_EQ(lines[2]["frame"], 7) << "0.05 s at 60 frames a second";
    EXPECT_NEAR(lines[2]["realTime"].get<double>(), 7.0 / 60.0, 1e-6);
    // Game time runs at half speed: 7 frames count as 3.5.
    EXPECT_NEAR(lines[2]["time"].get<double>(), 3.5 / 60.0, 1e-6);
}

// What another thread brings is waited for until it is there, up to the step's time.
TEST_F(ScriptRunnerTest, AWaitUntilAnObjectIsThereEndsWhenItComesOrFailsAtItsLimit) {
    // The first wait may last 1 s, or 60 frames, so 3 frames without a bell neither end it nor
    // fail it. The second has a limit of 5 frames and nothing ever brings its object, so it fails.
    Start(R"({"do": "wait", "until": "gate/bell", "seconds": 1}
{"do": "snapshot", "label": "rung"}
{"do": "wait", "until": "nowhere", "frames": 5})");
    Frames(3);
    EXPECT_TRUE(Snapshots().empty());
    // "gate/bell" is a path from parent to child, so the bell has to be created under the gate's
    // transform to be found.
    engine.Scenes().ActiveScene().CreateObject("bell", &engine.Find("gate")->GetTransform());
    Frames(2);
    const auto lines = Snapshots();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["label"], "rung");
    // The second wait began within the last two frames, so six more carry it past its limit of 5
    // whichever of them it was.
    Frames(6);
    ASSERT_EQ(runner->GetState(), ScriptRunner::State::Failed);
    EXPECT_NE(runner->Failure().find("test.jsonl:3:"), std::string::npos) << runner->Failure();
    EXPECT_NE(runner->Failure().find("\"nowhere\" was not there in time"), std::string::npos)
        << runner->Failure();
}

// None of these steps waits, so all four run in the single frame below and the snapshot already
// sees the three values.
TEST_F(ScriptRunnerTest, SetPrefReachesThePreferencesAndTheSnapshot) {
    Start(R"({"do": "set_pref", "key": "Coins", "int": 12}
{"do": "set_pref", "key": "Sounds", "float": 0.5}
{"do": "set_pref", "key": "Name", "string": ""}
{"do": "snapshot", "label": "prefs"})");
    Frames(1);
    ASSERT_EQ(runner->GetState(), ScriptRunner::State::Finished);
    EXPECT_EQ(prefs.GetInt("Coins"), 12);
    EXPECT_EQ(prefs.GetFloat("Sounds"), 0.5f);
    // HasKey tells a stored empty string from a key that was never set.
    EXPECT_TRUE(prefs.HasKey("Name"));
    // A second Preferences object on the same path can know the value only from the file, not from
    // the memory of `prefs`.
    EXPECT_EQ(Preferences(folder.File("prefs.json")).GetInt("Coins"), 12) << "written to disk";

    const auto lines = Snapshots();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["prefs"], nlohmann::json({{"Coins", 12}, {"Sounds", 0.5}, {"Name", ""}}));
    EXPECT_TRUE(lines[0]["prefs"]["Sounds"].is_number_float());
}

// Each print ends with one newline. A preference follows the text directly, whether it is an int
// or a string; a key that was never set prints as "none", and an empty text without a key gives a
// blank line. The capture has to begin before the frame in which the steps run.
TEST_F(ScriptRunnerTest, PrintWritesItsTextAndAPreferencesValueToStandardOutput) {
    testing::internal::CaptureStdout();
    Start(R"({"do": "set_pref", "key": "Coins", "int": 12}
{"do": "set_pref", "key": "Name", "string": "Rook"}
{"do": "print", "text": "Coin total: ", "pref": "Coins"}
{"do": "print", "text": "Name: ", "pref": "Name"}
{"do": "print", "text": "Missions: ", "pref": "CurrentMission"}
{"do": "print", "text": ""})");
    Frames(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Coin total: 12\nName: Rook\nMissions: none\n\n");
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Finished);
}

// Each snapshot takes the log lines written since the one before it. The warning comes after frame
// 1 and before frame 2, so it belongs to "second" alone; "third" runs in the same frame as
// "second" with nothing logged in between, and its log is an empty array, not null.
TEST_F(ScriptRunnerTest, SnapshotHoldsItsFieldsInOrderAndTheLogSinceThePreviousOne) {
    Log::Info("before the first snapshot");
    Start(R"({"do": "snapshot", "label": "first"}
{"do": "wait", "frames": 1}
{"do": "snapshot", "label": "second"}
{"do": "snapshot", "label": "third"})");
    Frames(1);
    Log::Warning("between snapshots");
    Frames(1);

    const auto lines = Snapshots();
    ASSERT_EQ(lines.size(), 3u);
    // nlohmann::json sorts its keys, which would hide the order in the file, so the first line is
    // parsed again as ordered_json.
    const auto first = nlohmann::ordered_json::parse(out.str().substr(0, out.str().find('\n')));
    std::vector<std::string> keys;
    for (const auto& [key, value] : first.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"label", "frame", "time", "realTime", "scene", "log",
                                              "prefs", "save"}));
    EXPECT_EQ(lines[0]["label"], "first");
    EXPECT_EQ(lines[0]["scene"], "Yard");
    EXPECT_EQ(lines[0]["frame"], 1);

    const auto texts = [](const nlohmann::json& snapshot) {
        std::vector<std::string> result;
        for (const auto& line : snapshot["log"]) result.push_back(line["text"]);
        return result;
    };
    const auto early = texts(lines[0]);
    // The first log also holds what the engine wrote during setup, so single lines are looked up
    // in it instead of comparing the whole list.
    EXPECT_NE(std::find(early.begin(), early.end(), "Scene 'Yard' loaded"), early.end());
    EXPECT_NE(std::find(early.begin(), early.end(), "before the first snapshot"), early.end());
    EXPECT_EQ(std::find(early.begin(), early.end(), "between snapshots"), early.end());
    EXPECT_EQ(lines[1]["log"],
              nlohmann::json::parse(R"([{"level": "warning", "text": "between snapshots"}])"));
    EXPECT_EQ(lines[2]["log"], nlohmann::json::array());
}

// The three snapshots run in frames 1, 2 and 3, and the file is changed between those frames:
// absent, then valid, then cut off in the middle. The cut-off file gives null just as the absent
// one does, and the script goes on.
TEST_F(ScriptRunnerTest, SnapshotShowsTheSaveFileOnlyWhenItIsJson) {
    Start(R"({"do": "snapshot", "label": "none"}
{"do": "wait", "frames": 1}
{"do": "snapshot", "label": "saved"}
{"do": "wait", "frames": 1}
{"do": "snapshot", "label": "garbled"})");
    const std::string save = folder.File("StorageData.json");
    Frames(1);
    ASSERT_TRUE(Files::WriteAtomic(save, R"({"money": 250, "day": 3})"));
    Frames(1);
    ASSERT_TRUE(Files::WriteAtomic(save, "{\"money\": 2"));
    Frames(1);

    const auto lines = Snapshots();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]["save"].is_null());
    EXPECT_EQ(lines[1]["save"], nlohmann::json({{"money", 250}, {"day", 3}}));
    EXPECT_TRUE(lines[2]["save"].is_null());
}

// A key step without "down" is a tap that takes a frame of its own: w goes down in frame 1 and up
// in frame 2. The 2-frame wait therefore begins in frame 2, and the next steps run in frame 4, not
// 3.
TEST_F(ScriptRunnerTest, InputStepsReachTheDevicesInTheFrameTheyRunIn) {
    std::vector<std::string> seen;
    auto& probe = engine.Scenes().ActiveScene().CreateObject("probe").AddComponent<FrameProbe>();
    probe.onFrame = [&] {
        std::string frame = std::to_string(engine.GetTime().FrameCount()) + ":";
        for (const char* key : {"w", "space"}) {
            // "+" marks a press and "-" a release in this frame; a bare "w" means the key is held,
            // so frame 1 reads "1: w+ w".
            if (keyboard.WasPressedThisFrame(key)) frame += std::string(" ") + key + "+";
            if (keyboard.WasReleasedThisFrame(key)) frame += std::string(" ") + key + "-";
        }
        if (keyboard.IsDown("w")) frame += " w";
        if (pointer.WasPressedThisFrame()) frame += " touch+";
        if (pointer.WasReleasedThisFrame()) frame += " touch-";
        if (mouse.WasPressedThisFrame("rightButton")) frame += " right+";
        if (mouse.WasReleasedThisFrame("rightButton")) frame += " right-";
        seen.push_back(frame);
    };
    Start(R"({"do": "key", "key": "w"}
{"do": "wait", "frames": 2}
{"do": "key", "key": "space", "down": true}
{"do": "pointer", "x": 640, "y": 360, "down": true}
{"do": "wait", "frames": 1}
{"do": "key", "key": "space", "down": false}
{"do": "pointer", "x": 650, "y": 340, "right": true}
{"do": "wait", "frames": 1}
{"do": "pointer", "x": 650, "y": 340, "right": false})");
    Frames(7);
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Finished);
    EXPECT_EQ(seen, (std::vector<std::string>{"1: w+ w", "2: w-", "3:", "4: space+ touch+",
                                              "5: space- right+", "6: right-", "7:"}));
    // The later pointer steps give no "down", which leaves the press of frame 4 as it is while
    // they move the pointer and work the right button.
    EXPECT_TRUE(pointer.IsDown());
    EXPECT_EQ(pointer.Position(), glm::vec2(650.0f, 340.0f));
}

// A step as a script line, and the words its failure must use for the system it lacks.
struct MissingSystem {
    const char* step;
    const char* needs;
};

class ScriptRunnerMissingTest : public ScriptRunnerTest,
                                public testing::WithParamInterface<MissingSystem> {};

TEST_P(ScriptRunnerMissingTest, AStepThisBuildCannotCarryOutStopsTheScriptWithItsLine) {
    LogCapture capture;
    Start(std::string(R"({"do": "snapshot", "label": "before"})") + "\n" + GetParam().step + "\n" +
          R"({"do": "snapshot", "label": "after"})");
    Frames(2);
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Failed);
    EXPECT_TRUE(runner->Failure().starts_with("test.jsonl:2: step ")) << runner->Failure();
    const std::string why =
        std::string("needs ") + GetParam().needs + ", which this build does not have";
    EXPECT_NE(runner->Failure().find(why), std::string::npos) << runner->Failure();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "test.jsonl:2:"));
    const auto lines = Snapshots();
    ASSERT_EQ(lines.size(), 1u) << "nothing after the failed step runs";
    EXPECT_EQ(lines[0]["label"], "before");
}

// These lines match their schemas, so they parse; they fail only when run, because the fixture
// adds no UI, player or renderer. The missing system is reported even though targets such as
// "sellBtn" do not exist either.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptRunnerMissingTest,
    testing::Values(
        MissingSystem{R"({"do": "click", "target": "sellBtn"})", "the UI"},
        MissingSystem{R"({"do": "hold", "target": "sellBtn", "seconds": 1})", "the UI"},
        MissingSystem{R"({"do": "drag", "target": "a", "dx": 1, "dy": 2, "frames": 3})", "the UI"},
        MissingSystem{R"({"do": "call", "target": "a", "method": "Open"})", "the UI"},
        MissingSystem{R"({"do": "teleport", "position": [0, 1, 2], "yaw": 90})", "the player"},
        MissingSystem{R"({"do": "look_at", "target": "gate"})", "the player"},
        MissingSystem{R"({"do": "screenshot", "file": "a.png"})", "the renderer"}));

// The script counts as finished, not failed, although a step is left. The request is only recorded
// in the app: the engine still runs the second frame, and the snapshot stays unwritten.
TEST_F(ScriptRunnerTest, QuitEndsTheScriptAndAsksTheAppToQuit) {
    Start(R"({"do": "quit"}
{"do": "snapshot", "label": "never"})");
    Frames(2);
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Finished);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_TRUE(out.str().empty());
}

// The fixture has already registered the built-in "click", which fails for want of a UI.
// Registering the name again puts this handler in its place, and returning Done lets the script
// finish within the same frame.
TEST_F(ScriptRunnerTest, ASystemThatArrivesLaterReplacesAStepsHandler) {
    std::vector<std::string> clicked;
    steps.Register("click", StepSchema({{"target", FieldType::Text, true}}),
                   [&](StepContext& context) {
                       clicked.push_back(context.Fields().at("target"));
                       return StepOutcome::Done;
                   });
    Start(R"({"do": "click", "target": "gate"})");
    Frames(1);
    EXPECT_EQ(runner->GetState(), ScriptRunner::State::Finished);
    EXPECT_EQ(clicked, std::vector<std::string>{"gate"});
}

}  // namespace
}  // namespace engine
