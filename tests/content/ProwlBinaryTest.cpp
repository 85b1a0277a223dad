/*
 * Starts the game as a separate headless run on a short script and judges it from outside, by its
 * exit status, its error text, its snapshot lines and the files it leaves. The fixture's Run
 * writes the script, launches the game and returns the outcome; Snapshots then reads back what
 * that run wrote, so it is called after it. In these tests status 0 means the script was played to
 * its end, 2 that the game refused to start on it, and 3 that a step failed on the way.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/ContentFolder.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/ProwlProcess.h"

namespace engine {
namespace {

using test::Outcome;
using test::RunProwl;

// GoogleTest builds a new fixture for every test, so no files pass from one test to the next.
// Within a test, repeated calls of Run share the data folder, the script path and the snapshot
// path, which the tests of several runs depend on.
class ProwlBinaryTest : public testing::Test {
protected:
    Outcome Run(const std::string& script, std::vector<std::string> extra = {},
                const std::string& scene = "Empty") {
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning an Outcome cannot do.
        EXPECT_TRUE(Files::WriteAtomic(scriptPath, script));
        std::vector<std::string> args{"--headless", "--data-dir",  dataDir,
                                      "--scene",    scene,         "--script",
                                      scriptPath,   "--snapshots", snapshotsPath};
        // The extra options come after the fixed ones, so a test adds to --headless, --script and
        // the rest but cannot take them away.
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProwl(folder, args);
    }
    [[nodiscard]] std::vector<nlohmann::json> Snapshots() const {
        std::vector<nlohmann::json> lines;
        // A file that was never written reads as empty text and gives no snapshots, so a run that
        // stopped early can be checked with the same call.
        std::istringstream in(Files::ReadText(snapshotsPath).value_or(""));
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Declared first because the paths below are initialised from it, in order of declaration.
    test::TempFolder folder;
    std::string dataDir = folder.File("data");
    std::string scriptPath = folder.File("play.jsonl");
    std::string snapshotsPath = folder.File("snapshots.jsonl");
};

TEST_F(ProwlBinaryTest, PlaysAScriptAndWritesSnapshots) {
    const Outcome outcome = Run(R"(# a short run
{"do": "wait", "frames": 2}
{"do": "snapshot", "label": "start"}
{"do": "set_pref", "key": "Coins", "int": 7}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "later"}
{"do": "quit"}
{"do": "snapshot", "label": "never"}
)",
                                {"--fps", "30", "--seed", "9"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const auto lines = Snapshots();
    // Two and not three: the step after quit must not run.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["label"], "start");
    // Two frames are waited out and the snapshot falls in the third. The later wait of 0.5 s at 30
    // frames a second adds 15, which gives the 18 below.
    EXPECT_EQ(lines[0]["frame"], 3);
    EXPECT_EQ(lines[0]["scene"], "Empty");
    EXPECT_EQ(lines[0]["prefs"], nlohmann::json::object());
    EXPECT_TRUE(lines[0]["save"].is_null());
    EXPECT_EQ(lines[1]["label"], "later");
    EXPECT_EQ(lines[1]["frame"], 18) << "half a second at 30 frames a second";
    EXPECT_EQ(lines[1]["prefs"], nlohmann::json({{"Coins", 7}}));
    EXPECT_NE(Files::ReadText(dataDir + "/prefs.json").value_or("").find("\"Coins\": 7"),
              std::string::npos)
        << "the preference is kept in the data folder";
}

TEST_F(ProwlBinaryTest, AScriptThatEndsWithoutQuitEndsTheRun) {
    const Outcome outcome = Run(R"({"do": "wait", "frames": 1})");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_TRUE(Snapshots().empty());
}

TEST_F(ProwlBinaryTest, AMalformedScriptStopsBeforeAnythingRuns) {
    const Outcome outcome = Run(R"({"do": "set_pref", "key": "Coins", "int": 7}
{"do": "wait", "frames": "two"}
{"do": "snapshot", "label": "start"})");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.errors.find(scriptPath + ":2: "), std::string::npos) << outcome.errors;
    EXPECT_TRUE(Snapshots().empty());
    EXPECT_FALSE(Files::Exists(dataDir + "/prefs.json")) << "not even the valid first line ran";
}

TEST_F(ProwlBinaryTest, AStepThatCannotBeCarriedOutEndsWithStatus3) {
    const Outcome outcome = Run(R"({"do": "snapshot", "label": "start"}

{"do": "click", "target": "sellBtn"}
{"do": "snapshot", "label": "never"})");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_NE(outcome.errors.find(scriptPath + ":3: "), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("no active object matches \"sellBtn\""), std::string::npos)
        << outcome.errors;
    // What was written before the failing step is kept.
    const auto lines = Snapshots();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["label"], "start");
}

// Whether a snapshot's log holds a line that contains `text`.
bool Logged(const nlohmann::json& snapshot, const std::string& text) {
    // The snapshot is const, so the "log" key has to be there: operator[] cannot add a missing key
    // to it.
    for (const auto& line : snapshot["log"]) {
        if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
    }
    return false;
}

TEST_F(ProwlBinaryTest, AHeadlessRunMakesItsOffscreenContextAtTheFirstScreenshot) {
    const Outcome outcome = Run(R"({"do": "wait", "frames": 2}
{"do": "snapshot", "label": "before"}
{"do": "screenshot", "file": "first.png"}
{"do": "screenshot", "file": "second.png"}
{"do": "snapshot", "label": "after"}
{"do": "quit"})");
    // Only this status together with this message skips the test, as on a machine without OpenGL;
    // any other failure still reaches the assertion below.
    if (outcome.status == 3 &&
        outcome.errors.find("no renderer that can draw") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context can be made here";
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const auto lines = Snapshots();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(Logged(lines[0], "Window:")) << "nothing drew yet, so there is no context";
    EXPECT_TRUE(Logged(lines[1], "Window:"));
    EXPECT_TRUE(Files::Exists(dataDir + "/first.png"));
    EXPECT_TRUE(Files::Exists(dataDir + "/second.png"));
}

TEST_F(ProwlBinaryTest, UnusableCommandLinesEndWithStatus2) {
    const std::string quit = R"({"do": "quit"})";
    struct Case {
        std::vector<std::string> extra;
        std::string message;
        // Defaulted, so that a case names a scene only when the scene is what is wrong.
        std::string scene = "Empty";
    };
    // Some cases are wrong only beside what Run already passes: --record asks for a window while
    // Run gives --headless. Each message is a fragment that must appear in the error text.
    const std::vector<Case> cases{
        {{}, "\"Nowhere\", which is not registered; registered scenes: ", "Nowhere"},
        {{"--fps", "0"}, "--fps"},
        {{"--size", "1280by720"}, "--size"},
        {{"--seed", "-4"}, "--seed"},
        // One past the largest seed: no longer clamped to it.
        {{"--seed", "18446744073709551616"}, "--seed expects a whole number"},
        {{"--log-file", folder.File("no/such/folder/prowl.log")}, "folder that does not exist"},
        {{"--log-file", dataDir + "/StorageData.json"}, "ending in .log"},
        {{"--record", folder.File("session.jsonl")}, "needs the window"},
        {{"--demo"}, "excludes"},
        {{"--bogus"}, "--bogus"},
        {{"--content-dir", folder.File("nowhere")}, "given by --content-dir is not a folder"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Run(quit, c.extra, c.scene);
        EXPECT_EQ(outcome.status, 2) << c.message;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos)
            << c.message << ": " << outcome.errors;
    }
}

// --content-dir replaces the content the executable would find beside it, the demo included.
TEST_F(ProwlBinaryTest, TheDemoComesFromTheContentFolderGiven) {
    // The game's own content, but for the scripts.
    const std::string content = folder.File("content");
    std::filesystem::create_directories(content + "/scripts");
    // Links stand in for the content, all but the scripts folder, which is a real one: the demo
    // written below then lands in the temporary folder and not, through a link, in the game's own
    // content.
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder::Current().Path())) {
        if (entry.path().filename() != "scripts")
            std::filesystem::create_symlink(
                entry.path(), std::filesystem::path(content) / entry.path().filename());
    }
    ASSERT_TRUE(Files::WriteAtomic(content + "/scripts/demo.jsonl",
                                   R"({"do": "print", "text": "a demo of our own"})"));
    // Launched directly, because Run always adds --script and --demo is refused among its
    // arguments.
    const Outcome outcome = RunProwl(folder, {"--headless", "--demo", "--content-dir", content,
                                              "--data-dir", dataDir, "--scene", "Empty"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_NE(Files::ReadText(folder.File("stdout.txt")).value_or("").find("a demo of our own"),
              std::string::npos);
    EXPECT_NE(outcome.errors.find("Content folder: " + content), std::string::npos)
        << outcome.errors;
}

TEST_F(ProwlBinaryTest, ADataFolderThatCannotHoldTheGameEndsWithStatus2) {
    const std::string quit = R"({"do": "quit"})";
    ASSERT_TRUE(Files::WriteAtomic(folder.File("plain"), "a file"));
    // Two ways to fail: the path is itself a plain file, or it lies below one, where no folder can
    // be made.
    for (const std::string& dir : {folder.File("plain"), folder.File("plain/below")}) {
        SCOPED_TRACE(dir);
        EXPECT_TRUE(Files::WriteAtomic(scriptPath, quit));
        const Outcome outcome = RunProwl(
            folder, {"--headless", "--data-dir", dir, "--scene", "Empty", "--script", scriptPath});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.errors.find("data folder"), std::string::npos) << outcome.errors;
    }
    // The refused runs must not have replaced or emptied the file that was in the way.
    EXPECT_EQ(Files::ReadText(folder.File("plain")), "a file");
}

TEST_F(ProwlBinaryTest, TheGameKeepsItsFilesToItself) {
    // A save the log must not empty, a temporary left by a save cut short, and a folder that
    // another copy of the game holds.
    std::filesystem::create_directories(dataDir);
    ASSERT_TRUE(Files::WriteAtomic(dataDir + "/StorageData.json", R"({"totalCoins":7})"));
    ASSERT_TRUE(Files::WriteAtomic(dataDir + "/StorageData.json.tmp.Ab12Cd", "{\"tot"));
    ASSERT_TRUE(Files::WriteAtomic(dataDir + "/notes.tmp.txt", "mine"));
    const Outcome logged = Run(R"({"do": "quit"})", {"--log-file", dataDir + "/StorageData.json"});
    EXPECT_EQ(logged.status, 2);
    EXPECT_EQ(Files::ReadText(dataDir + "/StorageData.json"), R"({"totalCoins":7})");

    // This run does start, and fails only at its step, hence 3. By its end the cut-short temporary
    // is gone, while notes.tmp.txt, which merely has .tmp. in its name, stays.
    const Outcome pictured = Run(R"({"do": "screenshot", "file": "prefs.json"})");
    EXPECT_EQ(pictured.status, 3);
    EXPECT_NE(pictured.errors.find("not a .png file name"), std::string::npos) << pictured.errors;
    EXPECT_FALSE(Files::Exists(dataDir + "/StorageData.json.tmp.Ab12Cd"));
    EXPECT_EQ(Files::ReadText(dataDir + "/notes.tmp.txt"), "mine");

    const int held = ::open((dataDir + "/.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    // The test plays the other copy by holding the lock itself; LOCK_NB makes it fail at once
    // instead of waiting if the lock is taken.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const Outcome second = Run(R"({"do": "quit"})");
    ::close(held);
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.errors.find("Another copy of the game is already playing"), std::string::npos)
        << second.errors;
    // Closing the descriptor released the lock, so the same command line that was just refused now
    // plays.
    EXPECT_EQ(Run(R"({"do": "quit"})").status, 0);
}

}  // namespace
}  // namespace engine
