#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/ProwlProcess.h"

namespace content::test {
namespace {

using nlohmann::json;

// Plays `script` headless in `scene` and returns its snapshots.
std::vector<json> PlayTerrainScene(const std::string& scene, const std::string& script) {
    engine::test::TempFolder folder;
    const std::string scriptPath = folder.File("play.jsonl");
    const std::string snapshotsPath = folder.File("snapshots.jsonl");
    EXPECT_TRUE(engine::Files::WriteAtomic(scriptPath, script));
    const engine::test::Outcome outcome = engine::test::RunProwl(
        folder, {"--headless", "--scene", scene, "--data-dir", folder.File("data"), "--script",
                 scriptPath, "--snapshots", snapshotsPath});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<json> shots;
    std::istringstream lines(engine::Files::ReadText(snapshotsPath).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        shots.push_back(json::parse(line));
        EXPECT_EQ(shots.back().at("scene"), scene);
    }
    return shots;
}

std::vector<json> Terrains(const std::vector<json>& shots) {
    std::vector<json> terrains;
    for (const json& shot : shots) terrains.push_back(shot.at("terrain"));
    return terrains;
}

// Script lines that press and release the pointer at (x, y), a frame each.
std::string Click(int x, int y) {
    return fmt::format(R"({{"do": "pointer", "x": {0}, "y": {1}, "down": true}}
{{"do": "wait", "frames": 1}}
{{"do": "pointer", "x": {0}, "y": {1}, "down": false}}
{{"do": "wait", "frames": 1}}
)",
                       x, y);
}

glm::vec3 Vec3(const json& array) {
    return {array[0].get<float>(), array[1].get<float>(), array[2].get<float>()};
}

// The field starts whole; a click in the middle of the screen digs a hole there, and a second
// click on the same spot falls through the hole and digs nothing more.
TEST(TerrainDemoScenario, AClickOnTheFieldDigsAHoleAndASecondOneThereDigsNoFurther) {
    const std::vector<json> terrains =
        Terrains(PlayTerrainScene("DigDemo", R"({"do": "wait", "frames": 2}
{"do": "snapshot", "label": "whole"}
)" + Click(640, 400) + R"({"do": "snapshot", "label": "dug"}
)" + Click(640, 400) + R"({"do": "snapshot", "label": "again"}
{"do": "quit"}
)"));
    ASSERT_EQ(terrains.size(), 3u);
    ASSERT_FALSE(terrains[0].is_null());
    EXPECT_EQ(terrains[0].at("object"), "TerrainMesh");
    const int whole = terrains[0].at("triangles").get<int>();
    const int dug = terrains[1].at("triangles").get<int>();
    EXPECT_GT(whole, 0);
    // A hole of radius one in cells of a quarter unit takes a few dozen cells.
    EXPECT_LT(dug, whole - 50);
    EXPECT_GT(dug, whole / 2);
    EXPECT_EQ(terrains[2], terrains[1]);
}

// Holding the pointer on the sheet presses a dent that deepens while it is held and stays when
// it is let go.
TEST(TerrainDemoScenario, HoldingThePointerOnTheSheetPressesADeepeningDent) {
    const std::vector<json> terrains =
        Terrains(PlayTerrainScene("DentDemo", R"({"do": "wait", "frames": 2}
{"do": "snapshot", "label": "flat"}
{"do": "pointer", "x": 640, "y": 400, "down": true}
{"do": "wait", "frames": 10}
{"do": "snapshot", "label": "pressed"}
{"do": "wait", "frames": 10}
{"do": "pointer", "x": 640, "y": 400, "down": false}
{"do": "wait", "frames": 5}
{"do": "snapshot", "label": "deeper"}
{"do": "quit"}
)"));
    ASSERT_EQ(terrains.size(), 3u);
    ASSERT_FALSE(terrains[0].is_null());
    EXPECT_EQ(terrains[0].at("object"), "DynamicMesh");
    EXPECT_EQ(terrains[0].at("lowest"), 0.0);
    const double pressed = terrains[1].at("lowest").get<double>();
    const double deeper = terrains[2].at("lowest").get<double>();
    EXPECT_LT(pressed, -0.2);
    EXPECT_LT(deeper, pressed - 0.2);
    EXPECT_EQ(terrains[2].at("triangles"), terrains[0].at("triangles"));
}

// E lifts the camera at its move speed of five units a second; dragging with the right button
// turns it; a click then digs where it looks now.
TEST(TerrainDemoScenario, TheCameraFliesAndTurnsAndDigsWhereItLooks) {
    const std::vector<json> shots = PlayTerrainScene("DigDemo", R"({"do": "wait", "frames": 2}
{"do": "snapshot", "label": "start"}
{"do": "key", "key": "e", "down": true}
{"do": "wait", "seconds": 0.5}
{"do": "key", "key": "e", "down": false}
{"do": "wait", "frames": 1}
{"do": "snapshot", "label": "risen"}
{"do": "pointer", "x": 640, "y": 360, "right": true}
{"do": "wait", "frames": 1}
{"do": "pointer", "x": 640, "y": 460}
{"do": "wait", "frames": 1}
{"do": "pointer", "x": 640, "y": 460, "right": false}
{"do": "wait", "frames": 1}
{"do": "snapshot", "label": "turned"}
)" + Click(640, 360) + R"({"do": "snapshot", "label": "dug"}
{"do": "quit"}
)");
    ASSERT_EQ(shots.size(), 4u);
    const glm::vec3 start = Vec3(shots[0].at("camera").at("position"));
    const glm::vec3 startForward = Vec3(shots[0].at("camera").at("forward"));
    const glm::vec3 risen = Vec3(shots[1].at("camera").at("position"));
    EXPECT_NEAR(glm::distance(risen, start), 2.5f, 0.1f);
    EXPECT_GT(risen.y, start.y + 1.5f) << "up its own up axis, which leans back";
    // Dragging down looks further down: 100 pixels at two degrees per ten.
    const glm::vec3 turned = Vec3(shots[2].at("camera").at("forward"));
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(turned, startForward))), 20.0f, 0.5f);
    EXPECT_LT(turned.y, startForward.y);
    EXPECT_LT(shots[3].at("terrain").at("triangles"), shots[2].at("terrain").at("triangles"));
}

}  // namespace
}  // namespace content::test
