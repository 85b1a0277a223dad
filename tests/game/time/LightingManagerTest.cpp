/*
 * Checks the clock that drives the time of day: how it advances, when it raises the day and night
 * events, and how it colours the scene. Tests either run frames through Advance or call
 * SetTimeValue, and the two differ: a frame raises an event on arriving in hour 5 or 19, while
 * setting the time raises the event of that half of the day. Results are read from the display's
 * text, the render settings, the sun and the sky material, which the clock writes to.
 */
#include "game/time/LightingManager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

using glm::vec4;

// Compares channel by channel with a small tolerance, since blended colours are rarely exact, and
// names the channel that differs.
void ExpectNear(const vec4& actual, const vec4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "channel " << i;
}

// A clock at one game hour per second over a sky, a sun and the display's clock, with a preset
// whose colours differ at midnight and noon. The events are written down in order: "D" for
// day, "N" for night.
class LightingManagerTest : public testing::Test {
protected:
    // The clock gets its preset, sun, sky and display after it is added to the scene, but before
    // the first frame runs, so no update finds them unset.
    LightingManagerTest() {
        engine_.Systems().Add(settings_);
        settings_.skybox = sky_;
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        sun_ = &scene.CreateObject("sun").AddComponent<engine::Light>();
        display_ = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        display_->timeTxt = &scene.CreateObject("timeTxt").AddComponent<engine::Text>();
        display_->timeImgFill = &scene.CreateObject("timeImgFill").AddComponent<engine::Image>();

        // Filled in through a pointer that can be written to, then kept as const. The keys lie at
        // fractions of the day: 0 is midnight and 0.5 is noon.
        auto preset = std::make_shared<LightingPreset>();
        preset->AmbientColor = {{0.0f, kMidnightAmbient}, {1.0f, kNoonAmbient}};
        preset->DirectionalColor = {{0.0f, vec4(0.0f, 0.0f, 0.0f, 1.0f)}, {0.5f, vec4(1.0f)}};
        preset->FogColor = {{0.0f, kMidnightTint}, {0.5f, vec4(1.0f)}};
        preset_ = preset;

        clock_ = &scene.CreateObject("lightingManager").AddComponent<LightingManager>();
        clock_->Preset = preset_;
        clock_->DirectionalLight = sun_;
        clock_->skyboxMaterial = sky_;
        clock_->canvasManager = display_;
        // Both listeners append to one string, so a test can check the order of the events as well
        // as their number.
        clock_->OnDayStart.AddListener([this] { events_ += "D"; });
        clock_->OnNightStart.AddListener([this] { events_ += "N"; });
    }
    ~LightingManagerTest() override { engine_.Shutdown(); }

    // One frame that moves the clock on by `hours` at normal speed.
    void Advance(float hours) { engine_.RunFrame(hours / clock_->SpeedOfTime); }
    [[nodiscard]] std::string ClockText() const { return display_->timeTxt->text; }

    const vec4 kMidnightAmbient{0.1f, 0.1f, 0.2f, 1.0f};
    const vec4 kNoonAmbient{0.9f, 0.7f, 0.5f, 1.0f};
    const vec4 kMidnightTint{0.1f, 0.1f, 0.3f, 1.0f};

    engine::Engine engine_;
    engine::RenderSettings settings_;
    // The render settings and the clock share this one material, so a tint set by the clock is the
    // one the scene's sky shows.
    std::shared_ptr<engine::Material> sky_ =
        std::make_shared<engine::Material>(vec4(0.5f, 0.6f, 0.8f, 1.0f));
    std::shared_ptr<const LightingPreset> preset_;
    engine::Light* sun_ = nullptr;
    CanvasManager* display_ = nullptr;
    LightingManager* clock_ = nullptr;
    std::string events_;
};

TEST_F(LightingManagerTest, AnHourlyEventFiresOnTheFrameThatArrivesInItsHourOnly) {
    struct Case {
        float from, step;
        const char* events;
        const char* text;
    };
    // 4.99 + 0.02 is 5.01, shown as 05:00 with a day event. 5.25 + 0.5 is 5.75, or 05:45, with
    // none. 23.99 + 0.02 passes 24 and comes out as 0.01, shown as 00:00.
    const Case cases[] = {
        {4.99f, 0.02f, "D", "05:00"},
        {5.25f, 0.5f, "", "05:45"},
        {18.99f, 0.02f, "N", "19:00"},
        // Only the hour arrived in counts: a frame from 18:59 to 20:10 passes 19:00 unseen.
        {18.99f, 1.18f, "", "20:10"},
        {23.99f, 0.02f, "", "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        events_.clear();
        // Cleared for each case, because a flag left up by an earlier one would hold back the same
        // event here.
        clock_->hasDayTriggered = clock_->hasNightTriggered = false;
        clock_->TimeOfDay = c.from;
        Advance(c.step);
        // The text is read before the further frame, while the events are compared after it, so an
        // event raised twice would show.
        EXPECT_EQ(ClockText(), c.text);
        // A further frame within the same hour adds nothing.
        Advance(0.01f);
        EXPECT_EQ(events_, c.events);
    }
    EXPECT_NEAR(clock_->TimeOfDay, 0.02f, 1e-4f) << "23.99 and 0.02 come round to 0.01";
}

TEST_F(LightingManagerTest, OverTwoDaysTheEventsAlternateOncePerPassage) {
    // Setting the time raises the night event but leaves both flags down; they record events that
    // come from running frames.
    clock_->SetTimeValue(19.0f);
    EXPECT_EQ(ClockText(), "19:00");
    EXPECT_FLOAT_EQ(display_->timeImgFill->FillAmount(), 19.0f / 24.0f);
    EXPECT_EQ(events_, "N") << "setting the time raises the event of its half of the day";
    EXPECT_FALSE(clock_->hasDayTriggered);
    EXPECT_FALSE(clock_->hasNightTriggered);

    // Quarter hours from 19:00 round two whole days.
    for (int quarter = 0; quarter < 2 * 24 * 4; ++quarter) Advance(0.25f);
    // 192 quarters are 48 hours, so the last step lands on 19:00 again. After the N from setting
    // the time come 05:00, 19:00, 05:00 and 19:00, which add DNDN.
    EXPECT_EQ(events_, "NDNDN") << "19:00 itself was set, not arrived at";
    EXPECT_TRUE(clock_->hasNightTriggered);
    EXPECT_FALSE(clock_->hasDayTriggered);

    // A night event is not raised twice in a row, even when the clock is set back an hour.
    clock_->TimeOfDay = 18.9f;
    // 18.9 + 0.2 arrives in hour 19 once more, but the night flag is still up from the last
    // passage.
    Advance(0.2f);
    EXPECT_EQ(events_, "NDNDN");
}

TEST_F(LightingManagerTest, WhileStoppedFramesChangeNothingButSettingTheTimeStillShowsIt) {
    clock_->SetTimeValue(2.0f);
    const vec4 ambientAt2 = settings_.ambientLight;
    clock_->IsRun = false;
    events_.clear();
    // If the clock were running, these frames would take it from 2:00 to 7:00, past the day event
    // at 05:00.
    for (int frame = 0; frame < 10; ++frame) Advance(0.5f);
    EXPECT_FLOAT_EQ(clock_->TimeOfDay, 2.0f);
    EXPECT_EQ(ClockText(), "02:00");
    ExpectNear(settings_.ambientLight, ambientAt2);

    clock_->SetTimeValue(10.5f);
    EXPECT_EQ(ClockText(), "10:30");
    // events_ was emptied before the stopped frames, so a lone "D" also shows that they raised
    // nothing.
    EXPECT_EQ(events_, "D");
    // The ambient colour follows the set time even though the clock is stopped, sampled at 10.5 /
    // 24 of the day.
    ExpectNear(settings_.ambientLight,
               preset_->AmbientColor.Evaluate(10.5f / 24.0f) * clock_->LightIntensity);
}

TEST_F(LightingManagerTest, SleepingMovesTheClockThirtyTimesFaster) {
    clock_->TimeOfDay = 1.0f;
    clock_->IsSpeedRun = true;
    // Each frame is worth 0.01 * 30 = 0.3 hours, so ten of them go from 1:00 to 4:00.
    for (int frame = 0; frame < 10; ++frame) engine_.RunFrame(0.01f);
    EXPECT_NEAR(clock_->TimeOfDay, 4.0f, 1e-3f) << "a tenth of a second is three game hours";
    clock_->IsSpeedRun = false;
    // With the flag down the very next frame is back at one hour per second: 0.1 seconds adds 0.1
    // hours.
    engine_.RunFrame(0.1f);
    EXPECT_NEAR(clock_->TimeOfDay, 4.1f, 1e-3f);
}

TEST_F(LightingManagerTest, TheLightingIsThePresetSampledAtTheFractionOfTheDay) {
    struct Case {
        float hour;
        glm::vec3 sunTravels;
    };
    // The sun's tilt is the day's fraction of 360 degrees less 90: it shines straight down at
    // noon and straight up at midnight.
    const Case cases[] = {{12.0f, {0.0f, -1.0f, 0.0f}}, {0.0f, {0.0f, 1.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        clock_->SetTimeValue(c.hour);
        // Noon gives 0.5, so the sun's tilt is 180 - 90 = 90 degrees, straight down; midnight
        // gives 0 and a tilt of -90, straight up.
        const float p = c.hour / 24.0f;
        ExpectNear(settings_.ambientLight,
                   preset_->AmbientColor.Evaluate(p) * clock_->LightIntensity);
        ExpectNear(sky_->GetColor("_Tint"), preset_->FogColor.Evaluate(p));
        // The fog has no colour of its own to check against: it must equal the sky colour that the
        // settings work out.
        ExpectNear(settings_.fogColor, settings_.SkyColor());
        ExpectNear(sun_->color, preset_->DirectionalColor.Evaluate(p));
        const glm::vec3 direction = sun_->Direction();
        EXPECT_NEAR(direction.x, c.sunTravels.x, 1e-3f);
        EXPECT_NEAR(direction.y, c.sunTravels.y, 1e-3f);
        EXPECT_NEAR(direction.z, c.sunTravels.z, 1e-3f);
    }
    // Both ambient keys have an alpha of 1, so after scaling the alpha is the intensity itself.
    EXPECT_NEAR(settings_.ambientLight.a, clock_->LightIntensity, 1e-4f) << "alpha is scaled too";
}

TEST_F(LightingManagerTest, TheSceneTakesItsLookAwayWithItWhenItGoes) {
    // Read before the clock has coloured anything, so these are the values that must come back.
    const vec4 ambient = settings_.ambientLight;
    const vec4 tint = sky_->GetColor("_Tint");
    clock_->SetTimeValue(0.0f);
    // Makes sure midnight really changed the ambient light; without that, the comparison at the
    // end would prove nothing.
    ASSERT_NE(settings_.ambientLight, ambient);
    engine_.Destroy(clock_->Owner());
    // A frame is run after the destroy call so that the removal is complete before the look is
    // compared.
    engine_.RunFrame(0.01f);
    ExpectNear(settings_.ambientLight, ambient);
    ExpectNear(sky_->GetColor("_Tint"), tint);
}

}  // namespace
}  // namespace game
