
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Files.h"
#include "engine/render/LightClusters.h"
#include "engine/scene/SceneReader.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

// The gameplay scene started from a save at the given hour.
class CityNightLightsTest : public ContentFixture {
protected:
    void StartAt(float hours) {
        const nlohmann::json save{{"TimeOfDay", hours}};
        ASSERT_TRUE(engine::Files::WriteAtomic(folder_.File("StorageData.json"), save.dump()));
        engine_.Scenes().LoadSceneNow("GamePlay");
        RunFrame();
    }
    // Lit spots pointing straight down: the street lamps.
    [[nodiscard]] int LampsLit() {
        const std::vector<engine::ClusterLight> lights = engine::LightClusters::Gather(engine_);
        return static_cast<int>(std::count_if(lights.begin(), lights.end(), [](const auto& light) {
            return light.cosOuter > -1.0f && light.direction.y < -0.99f;
        }));
    }
    [[nodiscard]] int AllLit() {
        return static_cast<int>(engine::LightClusters::Gather(engine_).size());
    }
};

TEST_F(CityNightLightsTest, AtNightEveryStreetLampAndOneWindowAHouseAreLitAndByDayNone) {
    StartAt(12.0f);
    EXPECT_EQ(AllLit(), 0);

    StartAt(22.0f);
    const engine::Transform* life =
        engine_.Find("StreetLife") ? &engine_.Find("StreetLife")->GetTransform() : nullptr;
    ASSERT_NE(life, nullptr);
    const auto lamps = static_cast<int>(std::count_if(
        life->Children().begin(), life->Children().end(), [](const engine::Transform* child) {
            return child->Owner().Name().starts_with("StreetLamp");
        }));
    EXPECT_GT(lamps, 0);
    EXPECT_EQ(LampsLit(), lamps);
    // The own car's engine comes back half a second after it is parked: its two beams with it.
    const int beforeTheEngine = AllLit();
    EXPECT_EQ(beforeTheEngine, lamps + 8) << "a lamp behind one window of each of the 8 houses";
    RunUntil(engine_.GetTime().ScaledTime() + 1.0);
    EXPECT_EQ(AllLit(), beforeTheEngine + 2);
}

// The officer's patrol car as its file makes it, parked in an empty scene: the bar's two lights
// colour the street around it by turns, red first, a tenth of a second each.
TEST_F(CityNightLightsTest, ThePatrolCarsBarLightsTheStreetRedAndBlueByTurns) {
    const engine::Result<engine::Template> officer =
        engine::SceneReader::TemplateFile(engine_, "templates/characters/PoliceOfficer.json");
    ASSERT_TRUE(officer) << officer.Error();
    engine_.Instantiate(*officer, nullptr, {0.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Frames of 0.025 s: the lights swap on every fourth.
    std::string seen;
    for (int frame = 0; frame < 16; ++frame) {
        engine_.RunFrame(0.025f);
        const std::vector<engine::ClusterLight> lights = engine::LightClusters::Gather(engine_);
        ASSERT_EQ(lights.size(), 1u) << "one of the two at a time";
        EXPECT_NEAR(lights[0].position.y, 1.63f, 0.1f) << "from the roof";
        seen += lights[0].color.r > lights[0].color.b ? "R" : "B";
    }
    EXPECT_EQ(seen, "RRRBBBBRRRRBBBBR");
}

}  // namespace
}  // namespace content::test
