/*
 * Checks when a night light switches its objects on: by the clock's hour, by a car's engine as
 * well where one is given, and with no clock at all. The fixture puts a stopped LightingManager in
 * the registry and hangs a light under a lamp. The tests set the conditions by hand, run a frame
 * and read the light's own active flag, since the component acts during the frame and not when the
 * hour is written.
 */
#include "game/time/NightLight.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/vehicle/CarController.h"
#include "game/frame/SingletonManager.h"
#include "game/time/LightingManager.h"

namespace game {
namespace {

// A lamp whose light is its child, in a scene with the registry and the clock (stopped unless
// a test runs it).
class NightLightTest : public testing::Test {
protected:
    NightLightTest() {
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        auto& registry = scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        clock_ = &scene.CreateObject("lightingManager").AddComponent<LightingManager>();
        // With the clock stopped, the hour stays exactly where a test puts it, so 18.99 cannot
        // drift past 19.0 during the frame that checks it.
        clock_->IsRun = false;
        registry.lightingManager = clock_;
        lamp_ = &scene.CreateObject("lamp");
        // The light hangs under the lamp that carries the component, so switching it off leaves
        // the component active and able to switch it on again.
        light_ = &scene.CreateObject("light", &lamp_->GetTransform());
    }
    ~NightLightTest() override { engine_.Shutdown(); }

    NightLight& Switch() {
        auto& night = lamp_->AddComponent<NightLight>();
        night.nightObjs.emplace_back(light_);
        return night;
    }

    engine::Engine engine_;
    LightingManager* clock_ = nullptr;
    engine::SceneObject* lamp_ = nullptr;
    engine::SceneObject* light_ = nullptr;
};

TEST_F(NightLightTest, TheLampBurnsFromNineteenToFive) {
    struct Case {
        float hours;
        bool lit;
    };
    // The lit span wraps round midnight: 19.0 is inside and 5.0 is outside, so 2.0 counts as lit
    // although it is less than 19.0.
    const Case cases[] = {{12.0f, false}, {18.99f, false}, {19.0f, true},
                          {2.0f, true},   {4.99f, true},   {5.0f, false}};
    clock_->TimeOfDay = cases[0].hours;
    Switch();
    engine_.RunFrame(0.1f);
    EXPECT_FALSE(light_->ActiveSelf()) << "dark from the first frame by day";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        clock_->TimeOfDay = c.hours;
        engine_.RunFrame(0.1f);
        EXPECT_EQ(light_->ActiveSelf(), c.lit);
    }

    // A running clock lights it on the frame it reaches 19:00.
    clock_->TimeOfDay = 18.95f;
    clock_->IsRun = true;
    clock_->Preset = std::make_shared<LightingPreset>();
    // The clock is 0.05 hours short of 19:00. This frame must not cover that gap, and the next,
    // twice as long, must.
    engine_.RunFrame(0.02f);
    EXPECT_FALSE(light_->ActiveSelf());
    engine_.RunFrame(0.04f);
    EXPECT_TRUE(light_->ActiveSelf());
}

TEST_F(NightLightTest, HeadlightsAlsoWaitForTheEngine) {
    // 22:00 lies within the lit hours, so only the stopped engine can keep the light off.
    clock_->TimeOfDay = 22.0f;
    auto& car =
        engine_.Scenes().ActiveScene().CreateObject("car").AddComponent<engine::CarController>();
    Switch().whileEngineRuns = &car;
    engine_.RunFrame(0.1f);
    EXPECT_FALSE(light_->ActiveSelf());
    car.StartEngine();
    engine_.RunFrame(0.1f);
    EXPECT_TRUE(light_->ActiveSelf());
    // The engine is still running here, so the hour alone has to darken the light.
    clock_->TimeOfDay = 9.0f;
    engine_.RunFrame(0.1f);
    EXPECT_FALSE(light_->ActiveSelf()) << "not by day";
}

TEST(NightLightWithoutClock, StaysLit) {
    engine::Engine engine;
    engine::SceneObject& lamp = engine.Scenes().ActiveScene().CreateObject("lamp");
    engine::SceneObject& light = engine.Scenes().ActiveScene().CreateObject("light");
    // Starts switched off, so a lit result can only come from the component.
    light.SetActive(false);
    lamp.AddComponent<NightLight>().nightObjs.emplace_back(&light);
    engine.RunFrame(0.1f);
    EXPECT_TRUE(light.ActiveSelf());
    engine.Shutdown();
}

}  // namespace
}  // namespace game
