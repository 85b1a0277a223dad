#include <cmath>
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

glm::vec3 Vec3(const json& array) {
    return {array[0].get<float>(), array[1].get<float>(), array[2].get<float>()};
}

// The zebra crossings round the west junction (x = -70), where the pedestrians gather, with
// their kerb links: two over the main street beside it, two over the side street.
bool OnACrossing(const glm::vec3& at) {
    constexpr float kHalfLength = 4.8f;  // half the road's width and a kerb link's reach
    const bool overMain = std::abs(at.z) < kHalfLength &&
                          (std::abs(at.x + 64.5f) < 1.6f || std::abs(at.x + 75.5f) < 1.6f);
    const bool overSide =
        std::abs(at.x + 70.0f) < kHalfLength && std::abs(std::abs(at.z) - 5.5f) < 1.6f;
    return overMain || overSide;
}

// Out of the car at the start, the player runs after Pedestrian4 along the sidewalk towards
// the west junction (aiming at it all the way), stops when it is caught up and stands in its way.
TEST(CityPeopleScenario, PedestriansWalkTheSidewalksCrossAtCrossingsAndABlockIsReportedOnce) {
    engine::test::TempFolder folder;
    std::string script = R"({"do": "wait", "seconds": 1.5}
{"do": "click", "target": "CarExitBtn"}
{"do": "wait", "seconds": 1}
{"do": "key", "key": "leftShift", "down": true}
{"do": "key", "key": "w", "down": true}
)";
    for (int i = 0; i < 48; ++i) {
        script += R"({"do": "look_at", "target": "Pedestrian4"}
{"do": "wait", "seconds": 0.25}
{"do": "snapshot", "label": "chase"}
)";
    }
    script += R"({"do": "key", "key": "w", "down": false}
{"do": "key", "key": "leftShift", "down": false}
)";
    for (int i = 0; i < 16; ++i) {
        script += R"({"do": "wait", "seconds": 0.5}
{"do": "snapshot", "label": "stand"}
)";
    }
    script += "{\"do\": \"quit\"}\n";
    const std::string scriptPath = folder.File("people.jsonl");
    const std::string snapshotsPath = folder.File("snapshots.jsonl");
    ASSERT_TRUE(engine::Files::WriteAtomic(scriptPath, script));
    const engine::test::Outcome outcome = engine::test::RunProwl(
        folder, {"--headless", "--scene", "GamePlay", "--data-dir", folder.File("data"), "--script",
                 scriptPath, "--snapshots", snapshotsPath});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    std::vector<json> shots;
    std::istringstream lines(engine::Files::ReadText(snapshotsPath).value_or(""));
    for (std::string line; std::getline(lines, line);) shots.push_back(json::parse(line));
    ASSERT_EQ(shots.size(), 64u);

    std::map<std::string, std::vector<glm::vec3>> tracks;  // while active, snapshot by snapshot
    bool sawCrossing = false;
    bool sawTurn = false;
    float walked = 0.0f;
    for (const json& shot : shots) {
        for (const json& npc : shot.at("npcs")) {
            // The police pool is listed too; this test follows the pedestrians.
            if (npc.at("type") != "Road") continue;
            const std::string path = npc.at("path");
            if (!npc.at("active").get<bool>()) {
                EXPECT_EQ(npc.at("state"), "pooled");
                tracks.erase(path);
                continue;
            }
            const glm::vec3 at = Vec3(npc.at("position"));
            const std::string state = npc.at("state");
            sawCrossing = sawCrossing || state == "crossing";
            // On a sidewalk's top, or on a crossing (the zebra or its kerb links), never on the
            // road or the grass.
            EXPECT_TRUE(at.y > 0.12f || OnACrossing(at))
                << path << " at " << at.x << ", " << at.y << ", " << at.z << " " << state;
            std::vector<glm::vec3>& track = tracks[path];
            track.push_back(at);
            if (track.size() >= 3) {
                const glm::vec3 before = track[track.size() - 2] - track[track.size() - 3];
                const glm::vec3 now = track.back() - track[track.size() - 2];
                walked = std::max(walked, glm::distance(track.front(), track.back()));
                if (glm::length(before) > 0.3f && glm::length(now) > 0.3f &&
                    glm::dot(glm::normalize(before), glm::normalize(now)) < 0.5f) {
                    sawTurn = true;
                }
            }
        }
    }
    EXPECT_GT(walked, 10.0f);
    EXPECT_TRUE(sawCrossing);
    EXPECT_TRUE(sawTurn);

    // Pedestrian4 stays blocked from the moment it was caught up; one report, 5 s on, sends a
    // patrol car (whose arrest later puts every pedestrian away).
    double blockedSince = -1.0;
    std::vector<double> reports;
    for (const json& shot : shots) {
        for (const json& npc : shot.at("npcs")) {
            if (npc.at("path") != "Pedestrian4") continue;
            if (npc.at("state") == "blocked" && blockedSince < 0.0) {
                blockedSince = shot.at("time").get<double>();
            }
            if (blockedSince >= 0.0 && shot.at("time").get<double>() < blockedSince + 6.0) {
                EXPECT_EQ(npc.at("state"), "blocked") << shot.at("time");
            }
        }
        for (const json& line : shot.at("log")) {
            if (line.at("text").get<std::string>().starts_with("Distance: ")) {
                reports.push_back(shot.at("time").get<double>());
            }
        }
    }
    ASSERT_GE(blockedSince, 0.0);
    EXPECT_GT(shots.back().at("time").get<double>() - blockedSince, 6.0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GE(reports.front(), blockedSince + 5.0 - 0.3);
    EXPECT_LE(reports.front(), blockedSince + 6.0);
}

}  // namespace
}  // namespace content::test
