#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/ProwlProcess.h"

namespace content::test {
namespace {

using nlohmann::json;

// The states of the characters of one type in a snapshot, by path.
std::map<std::string, std::string> States(const json& shot, const std::string& type) {
    std::map<std::string, std::string> states;
    for (const json& npc : shot.at("npcs")) {
        if (npc.at("type") == type) states[npc.at("path")] = npc.at("state");
    }
    return states;
}

bool AnyIn(const std::map<std::string, std::string>& states, const std::string& state) {
    for (const auto& [path, value] : states) {
        if (value == state) return true;
    }
    return false;
}

bool Logged(const json& shot, const std::string& text) {
    for (const json& line : shot.at("log")) {
        if (line.at("text").get<std::string>().find(text) != std::string::npos) return true;
    }
    return false;
}

bool HasButton(const json& shot, const std::string& name) {
    for (const json& button : shot.at("buttons")) {
        const std::string path = button.at("path");
        if (path.size() >= name.size() && path.ends_with(name)) return true;
    }
    return false;
}

// In free play, through the cottage's front window with the crowbar; inside, a sidestep puts
// the player in the sofa's view. The resident cries out and reports, a patrol car drives the
// road to the house, the player waiting inside is caught, the arrest cut-scene plays and ends
// on the checkpoint panel, whose load button starts the game again from the save.
TEST(PoliceScenario, AResidentSeesTheBurglarThePoliceArriveAndTheCheckpointReloadsTheGame) {
    engine::test::TempFolder folder;
    // Past the story the game is in free play, where houses have residents; the crowbar comes
    // from a save.
    engine::test::UseCrowbarSave(folder);
    ASSERT_TRUE(
        engine::Files::WriteAtomic(folder.File("data/prefs.json"), R"({"CurrentMission": 1000})"));
    const std::string script = R"({"do": "wait", "seconds": 1.5}
{"do": "snapshot", "label": "start"}
{"do": "click", "target": "CarExitBtn"}
{"do": "wait", "seconds": 3}
{"do": "look_at", "target": "Window1/pos1"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 5.2}
{"do": "look_at", "target": "Window1/pos1"}
{"do": "wait", "seconds": 0.6}
{"do": "key", "key": "w", "down": false}
{"do": "look_at", "target": "Window1"}
{"do": "wait", "seconds": 0.5}
{"do": "click", "target": "handInventoryImg"}
{"do": "wait", "seconds": 0.3}
{"do": "click", "target": "slot0"}
{"do": "wait", "seconds": 0.3}
{"do": "click", "target": "inHandInventoryCloseBtn"}
{"do": "wait", "seconds": 0.5}
{"do": "click", "target": "selectedToolBtnObj"}
{"do": "wait", "seconds": 1}
{"do": "key", "key": "f"}
{"do": "wait", "seconds": 1.5}
{"do": "key", "key": "f"}
{"do": "wait", "seconds": 3}
{"do": "snapshot", "label": "inside"}
{"do": "look_at", "target": "Resident1-1"}
{"do": "key", "key": "d", "down": true}
{"do": "wait", "seconds": 0.7}
{"do": "key", "key": "d", "down": false}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "seen"}
)";
    std::string waiting;
    for (int i = 0; i < 24; ++i)
        waiting += R"({"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "waiting"}
)";
    const std::string ending = R"({"do": "wait", "seconds": 1}
{"do": "snapshot", "label": "checkpoint"}
{"do": "click", "target": "loadCheckpointBtn"}
{"do": "wait", "seconds": 4}
{"do": "snapshot", "label": "reloaded"}
{"do": "quit"}
)";
    const std::string scriptPath = folder.File("arrest.jsonl");
    const std::string snapshotsPath = folder.File("snapshots.jsonl");
    ASSERT_TRUE(engine::Files::WriteAtomic(scriptPath, script + waiting + ending));
    const engine::test::Outcome outcome = engine::test::RunProwl(
        folder, {"--headless", "--scene", "GamePlay", "--data-dir", folder.File("data"), "--script",
                 scriptPath, "--snapshots", snapshotsPath});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    std::map<std::string, std::vector<json>> shots;
    std::istringstream lines(engine::Files::ReadText(snapshotsPath).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const json shot = json::parse(line);
        shots[shot.at("label")].push_back(shot);
    }
    ASSERT_EQ(shots["waiting"].size(), 24u);
    EXPECT_TRUE(shots["start"].front().at("mission").is_null()) << "free play";

    const std::map<std::string, std::string> inside = States(shots["inside"].front(), "House");
    ASSERT_FALSE(inside.empty()) << "the cottage has its residents";
    EXPECT_TRUE(AnyIn(inside, "watching"));
    const json& seen = shots["seen"].front();
    EXPECT_TRUE(AnyIn(States(seen, "House"), "scared"));
    EXPECT_TRUE(AnyIn(States(seen, "Police"), "dispatched")) << "a patrol car is on its way";

    bool caught = false;
    bool played = false;
    for (const json& shot : shots["waiting"]) {
        caught = caught || Logged(shot, "Police: Player caught in investigation range!");
        played = played || shot.at("cutscene") == "PoliceArrest";
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(played);

    const json& checkpoint = shots["checkpoint"].front();
    EXPECT_TRUE(checkpoint.at("cutscene").is_null());
    EXPECT_TRUE(HasButton(checkpoint, "loadCheckpointBtn"));
    for (const auto& [path, state] : States(checkpoint, "Police"))
        EXPECT_EQ(state, "pooled") << path;

    const json& reloaded = shots["reloaded"].front();
    EXPECT_FALSE(HasButton(reloaded, "loadCheckpointBtn"));
    EXPECT_TRUE(States(reloaded, "House").empty()) << "a fresh City: no house entered yet";
    EXPECT_LT(reloaded.at("frame").get<int>(), checkpoint.at("frame").get<int>() + 600);
    EXPECT_EQ(reloaded.at("save"), checkpoint.at("save")) << "the arrest itself costs no save";
}

}  // namespace
}  // namespace content::test
