#include "content/DayLightingPreset.h"

#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/frame/SingletonManager.h"
#include "game/time/LightingManager.h"
#include "game/ui/CanvasManager.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::LightingManager;

// The gameplay scene with the engine's look (ambient light, fog, sky) registered, as a renderer
// would.
class DayNightClockTest : public ContentFixture {
protected:
    DayNightClockTest() { engine_.Systems().Add(settings_); }

    void StartWithSavedTime(float hours) {
        const nlohmann::json save{{"TimeOfDay", hours}};
        ASSERT_TRUE(engine::Files::WriteAtomic(folder_.File("StorageData.json"), save.dump()));
        engine_.Scenes().LoadSceneNow("GamePlay");
        RunFrame();
    }
    [[nodiscard]] static LightingManager& Clock() {
        return *game::SingletonManager::Instance->lightingManager;
    }
    [[nodiscard]] static float Brightness(const glm::vec4& color) {
        return (color.r + color.g + color.b) / 3.0f;
    }

    engine::RenderSettings settings_;
};

TEST_F(DayNightClockTest, TheSavedTimeSetsTheClockWhichStandsStillWhileTheStoryRemains) {
    struct Case {
        float saved;
        int mission;
        float hours;
        const char* shown;
    };
    // Nothing saved yet is 0, and starts at 19:00. Past the story the game is in free play, and
    // the clock runs.
    const Case cases[] = {{0.0f, 0, 19.0f, "19:00"},
                          {10.5f, 0, 10.5f, "10:30"},
                          {-2.0f, 1000, 19.0f, "19:00"},
                          {10.5f, 1000, 10.5f, "10:30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        prefs_.SetInt("CurrentMission", c.mission);
        StartWithSavedTime(c.saved);
        ASSERT_TRUE(game::SingletonManager::Instance->lightingManager);
        EXPECT_EQ(Clock().canvasManager->timeTxt->text, c.shown);
        const bool freePlay = c.mission > 0;
        EXPECT_EQ(Clock().IsRun, freePlay);
        RunUntil(engine_.GetTime().ScaledTime() + 60.0);
        // A game minute to a second once it runs.
        EXPECT_NEAR(Clock().TimeOfDay, c.hours + (freePlay ? 1.0f : 0.0f), 2.0f * Delta / 60.0f);
    }
}

TEST_F(DayNightClockTest, MidnightIsDarkUnderANightSkyAndNoonBrightUnderTheSun) {
    StartWithSavedTime(12.0f);
    engine::Light& sun = *Clock().DirectionalLight;
    Clock().SetTimeValue(12.0f);
    const glm::vec4 noonAmbient = settings_.ambientLight;
    const glm::vec4 noonSky = settings_.SkyColor();
    EXPECT_LT(sun.Direction().y, -0.99f) << "straight down";
    EXPECT_GT(Brightness(sun.color), 0.9f);

    Clock().SetTimeValue(0.0f);
    EXPECT_EQ(Brightness(sun.color), 0.0f) << "no sun lights the world from below";
    EXPECT_LT(Brightness(settings_.ambientLight), 0.5f * Brightness(noonAmbient));
    EXPECT_GT(Brightness(settings_.ambientLight), 0.1f) << "dim, not black";
    EXPECT_LT(Brightness(settings_.SkyColor()), 0.15f * Brightness(noonSky));
    EXPECT_GT(settings_.ambientLight.b, settings_.ambientLight.r) << "moonlit blue";
    const glm::vec4 midnightSky = settings_.SkyColor();

    // Half past seven in the evening: the sun is down and the sky still holds some light.
    Clock().SetTimeValue(19.5f);
    EXPECT_EQ(Brightness(sun.color), 0.0f);
    EXPECT_GT(Brightness(settings_.SkyColor()), 2.0f * Brightness(midnightSky));
}

}  // namespace
}  // namespace content::test
