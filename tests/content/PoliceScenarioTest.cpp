#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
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

// The character at `path` in a snapshot, or null.
const json* Npc(const json& shot, const std::string& path) {
    for (const json& npc : shot.at("npcs")) {
        if (npc.at("path") == path) return &npc;
    }
    return nullptr;
}

glm::vec3 Vec3(const json& value) {
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

// Waits of half a second, each followed by a snapshot with this label, `count` times.
std::string Watch(const std::string& label, int count) {
    std::string steps;
    for (int i = 0; i < count; ++i)
        steps += R"({"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": ")" +
                 label + "\"}\n";
    return steps;
}

// In free play, out of the car and across the sidewalk to the cottage's front window; the
// crowbar from the hand slots breaks it, the window slides open and the player climbs in,
// where the house wakes its residents.
const std::string kBreakIn = R"({"do": "wait", "seconds": 1.5}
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
)";

// Plays `script` headless from the GamePlay scene in free play (past the story, where houses have
// residents), with the crowbar from a save, and returns the snapshots by label.
std::map<std::string, std::vector<json>> PlayInFreePlay(engine::test::TempFolder& folder,
                                                        const std::string& script) {
    std::map<std::string, std::vector<json>> shots;
    engine::test::UseCrowbarSave(folder);
    EXPECT_TRUE(
        engine::Files::WriteAtomic(folder.File("data/prefs.json"), R"({"CurrentMission": 1000})"));
    const std::string scriptPath = folder.File("play.jsonl");
    const std::string snapshotsPath = folder.File("snapshots.jsonl");
    EXPECT_TRUE(engine::Files::WriteAtomic(scriptPath, script));
    const engine::test::Outcome outcome = engine::test::RunProwl(
        folder, {"--headless", "--scene", "GamePlay", "--data-dir", folder.File("data"), "--script",
                 scriptPath, "--snapshots", snapshotsPath});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::istringstream lines(engine::Files::ReadText(snapshotsPath).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const json shot = json::parse(line);
        shots[shot.at("label")].push_back(shot);
    }
    return shots;
}

// In free play the cottage had its residents watching when the player climbed in; by the "seen"
// snapshot one of them was scared and a patrol car was on its way.
void ExpectSeenAndReported(std::map<std::string, std::vector<json>>& shots) {
    ASSERT_FALSE(shots["start"].empty() || shots["inside"].empty() || shots["seen"].empty());
    EXPECT_TRUE(shots["start"].front().at("mission").is_null()) << "free play";
    const std::map<std::string, std::string> inside = States(shots["inside"].front(), "House");
    ASSERT_FALSE(inside.empty()) << "the cottage has its residents";
    EXPECT_TRUE(AnyIn(inside, "watching"));
    const json& seen = shots["seen"].front();
    EXPECT_TRUE(AnyIn(States(seen, "House"), "scared"));
    EXPECT_TRUE(AnyIn(States(seen, "Police"), "dispatched")) << "a patrol car is on its way";
}

// In free play, through the cottage's front window with the crowbar; inside, a sidestep puts
// the player in the sofa's view. The resident cries out and reports, a patrol car drives the
// road to the house, the player waiting inside is caught, the arrest cut-scene plays and ends
// on the checkpoint panel, whose load button starts the game again from the save.
TEST(PoliceScenario, AResidentSeesTheBurglarThePoliceArriveAndTheCheckpointReloadsTheGame) {
    engine::test::TempFolder folder;
    const std::string sidestep = R"({"do": "look_at", "target": "Resident1-1"}
{"do": "key", "key": "d", "down": true}
{"do": "wait", "seconds": 0.7}
{"do": "key", "key": "d", "down": false}
{"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "seen"}
)";
    const std::string ending = R"({"do": "wait", "seconds": 1}
{"do": "snapshot", "label": "checkpoint"}
{"do": "click", "target": "loadCheckpointBtn"}
{"do": "wait", "seconds": 4}
{"do": "snapshot", "label": "reloaded"}
{"do": "quit"}
)";
    std::map<std::string, std::vector<json>> shots =
        PlayInFreePlay(folder, kBreakIn + sidestep + Watch("waiting", 24) + ending);
    ASSERT_EQ(shots["waiting"].size(), 24u);
    ExpectSeenAndReported(shots);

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
    // The reload keeps the time of day; the arrest itself costs nothing else of the save.
    json reloadedSave = reloaded.at("save");
    json checkpointSave = checkpoint.at("save");
    EXPECT_GE(reloadedSave.at("TimeOfDay").get<float>(),
              checkpoint.at("clock").at("time").get<float>());
    reloadedSave.erase("TimeOfDay");
    checkpointSave.erase("TimeOfDay");
    EXPECT_EQ(reloadedSave, checkpointSave);
}

// Seen through the cottage's kitchen wall by the resident on the sofa, the player turns back to
// the open window, climbs out and runs along the sidewalk. The patrol car arrives with the
// player far beyond its reach, looks round for five seconds, drives back to where it set out
// and returns to its pool; nobody is arrested.
TEST(PoliceScenario, TheBurglarClimbsOutAndRunsOffAndTheOfficerLooksRoundAndDrivesBack) {
    engine::test::TempFolder folder;
    // Running, a step into the kitchen puts the player on the resident's line of sight; the
    // window is then out of reach (it is used from no farther than a crowbar swing), so he
    // walks back to it before using it.
    const std::string escape = R"({"do": "key", "key": "leftShift"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 0.3}
{"do": "key", "key": "w", "down": false}
{"do": "wait", "seconds": 0.4}
{"do": "snapshot", "label": "seen"}
{"do": "look_at", "target": "Window1"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 0.25}
{"do": "key", "key": "w", "down": false}
{"do": "look_at", "target": "Window1"}
{"do": "key", "key": "f"}
{"do": "wait", "seconds": 1.1}
{"do": "snapshot", "label": "out"}
{"do": "look_at", "target": "StreetLamp7"}
{"do": "key", "key": "w", "down": true}
{"do": "wait", "seconds": 1.4}
{"do": "look_at", "target": "StreetLamp9"}
)";
    const std::string stop = R"({"do": "key", "key": "w", "down": false}
)";
    std::map<std::string, std::vector<json>> shots =
        PlayInFreePlay(folder, kBreakIn + escape + Watch("running", 12) + stop +
                                   Watch("standing", 36) + R"({"do": "quit"})" + "\n");
    ExpectSeenAndReported(shots);
    ASSERT_EQ(shots["out"].size(), 1u);
    ASSERT_EQ(shots["standing"].size(), 36u);
    // Climbed out: the house put its residents away as the player left it.
    for (const auto& [path, state] : States(shots["out"].front(), "House"))
        EXPECT_EQ(state, "pooled") << path;

    std::string officer;
    for (const auto& [path, state] : States(shots["seen"].front(), "Police")) {
        if (state == "dispatched") officer = path;
    }
    ASSERT_FALSE(officer.empty());
    std::vector<json> chase = shots["seen"];
    for (const char* label : {"out", "running", "standing"})
        chase.insert(chase.end(), shots[label].begin(), shots[label].end());

    std::vector<std::string> phases;
    float lookedFrom = -1.0f;
    float lookedUntil = -1.0f;
    const json* returning = nullptr;
    for (const json& shot : chase) {
        EXPECT_FALSE(Logged(shot, "Police: Player caught in investigation range!"));
        EXPECT_TRUE(shot.at("cutscene").is_null());
        const json* npc = Npc(shot, officer);
        ASSERT_NE(npc, nullptr);
        const std::string state = npc->at("state");
        if (phases.empty() || phases.back() != state) phases.push_back(state);
        if (state == "investigating") {
            const float time = shot.at("time").get<float>();
            if (lookedFrom < 0.0f) lookedFrom = time;
            lookedUntil = time;
            const float away =
                glm::distance(Vec3(shot.at("camera").at("position")), Vec3(npc->at("position")));
            EXPECT_GT(away, 30.0f) << "frame " << shot.at("frame");
        }
        if (state == "returning") returning = npc;
    }
    EXPECT_EQ(phases,
              (std::vector<std::string>{"dispatched", "investigating", "returning", "pooled"}));
    EXPECT_GE(lookedUntil - lookedFrom, 4.0f) << "it looked round for five seconds";

    // Pooled where it was driving back to: its spawn point, far from the house.
    ASSERT_NE(returning, nullptr);
    const glm::vec3 start = Vec3(returning->at("destination"));
    const json* pooled = Npc(chase.back(), officer);
    ASSERT_NE(pooled, nullptr);
    EXPECT_LT(glm::distance(Vec3(pooled->at("position")), start), 2.5f);
    const json* sent = Npc(shots["seen"].front(), officer);
    ASSERT_NE(sent, nullptr);
    EXPECT_GT(glm::distance(Vec3(sent->at("destination")), start), 30.0f);
}

}  // namespace
}  // namespace content::test
