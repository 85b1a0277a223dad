/*
 * Checks that the two lights of a police car take turns, by running an engine in fixed frames and
 * noting after each one which light is on.
 */
#include "game/npc/PoliceCarLightsHandler.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace game {
namespace {

TEST(PoliceCarLights, TakeTurnsEveryTenthOfASecondStartingWithTheFirst) {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::SceneObject& car = scene.CreateObject("policeCar");
    engine::SceneObject& red = scene.CreateObject("light01", &car.GetTransform());
    engine::SceneObject& blue = scene.CreateObject("light02", &car.GetTransform());
    car.SetActive(false);
    auto& lights = car.AddComponent<PoliceCarLightsHandler>();
    lights.light01 = &red;
    lights.light02 = &blue;
    car.SetActive(true);
    EXPECT_TRUE(red.ActiveSelf());
    EXPECT_FALSE(blue.ActiveSelf());
    // Frames of 0.025 s: the lights swap on every fourth.
    std::string seen;
    // Each letter is taken after its frame has run, so the state at the start is not noted: frames
    // 1 to 3 give R, the swap on frame 4 gives B up to frame 7, and frame 8 brings R back.
    for (int frame = 0; frame < 16; ++frame) {
        engine.RunFrame(0.025f);
        seen += red.ActiveSelf() ? "R" : "B";
    }
    EXPECT_EQ(seen, "RRRBBBBRRRRBBBBR");
    car.SetActive(false);
    car.SetActive(true);
    EXPECT_TRUE(red.ActiveSelf()) << "shown again, it starts over with the first";
    engine.Shutdown();
}

}  // namespace
}  // namespace game
