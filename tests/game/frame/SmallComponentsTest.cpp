/*
 * Checks a component that hides its object after a delay, one that spins its object, and a helper
 * that moves one transform onto another. Each test builds its own engine and compares against
 * values worked out by hand. The frame step of 0.125 s is exact in binary, so adding steps up
 * brings in no rounding.
 */
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/frame/DelayDeative.h"
#include "game/frame/ExtensionMethods.h"
#include "game/frame/Rotate.h"

namespace game {
namespace {

// Allows 0.001 on each axis, which leaves room for rounding when angles are read back.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(DelayDeative, HidesItsObjectAfterTheDelayInRealTimeEachTimeItIsShown) {
    engine::Engine engine;
    engine.GetTime().SetTimeScale(0.0f);  // paused: the delay still runs out
    // Built as a scene is, so the delay is set before the object is first shown.
    engine.GetLifecycle().BeginBatch();
    engine::SceneObject& popup = engine.Scenes().ActiveScene().CreateObject("popup");
    popup.AddComponent<DelayDeative>().DelayTime = 0.5f;
    engine.GetLifecycle().EndBatch();

    // Three frames make 0.375 s, short of the 0.5 s delay; the fourth reaches exactly 0.5 s and
    // hides the popup.
    for (int frame = 1; frame <= 3; ++frame) engine.RunFrame(0.125f);
    EXPECT_TRUE(popup.ActiveSelf());
    engine.RunFrame(0.125f);
    EXPECT_FALSE(popup.ActiveSelf()) << "half a second after it was shown";

    popup.SetActive(true);
    for (int frame = 1; frame <= 3; ++frame) engine.RunFrame(0.125f);
    EXPECT_TRUE(popup.ActiveSelf());
    engine.RunFrame(0.125f);
    EXPECT_FALSE(popup.ActiveSelf()) << "the delay starts again each time";
}

TEST(Rotate, TurnsAboutTheVerticalAxisFromTheStartingAnglesInGameTime) {
    engine::Engine engine;
    engine::SceneObject& coin = engine.Scenes().ActiveScene().CreateObject("coin");
    coin.GetTransform().SetEulerAngles({10.0f, 20.0f, 0.0f});
    coin.AddComponent<Rotate>();

    // The turn is 100 degrees per second: 0.125 s adds 12.5 to the starting 20. At half time scale
    // the next frame adds 6.25, which gives 38.75.
    engine.RunFrame(0.125f);
    ExpectNear(coin.GetTransform().EulerAngles(), {10.0f, 32.5f, 0.0f});
    engine.GetTime().SetTimeScale(0.5f);
    engine.RunFrame(0.125f);
    ExpectNear(coin.GetTransform().EulerAngles(), {10.0f, 38.75f, 0.0f});
}

TEST(ExtensionMethods, TeleportToTakesTheTargetsWorldPositionAndItsRotationAsLocal) {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::SceneObject& car = scene.CreateObject("car");
    car.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    car.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    engine::Transform& seat = scene.CreateObject("seat", &car.GetTransform()).GetTransform();
    engine::Transform& target = scene.CreateObject("target").GetTransform();
    target.SetPosition({1.0f, 2.0f, 3.0f});
    target.SetEulerAngles({0.0f, 30.0f, 0.0f});

    ExtensionMethods::TeleportTo(seat, target);
    ExpectNear(seat.Position(), {1.0f, 2.0f, 3.0f});
    ExpectNear(seat.LocalEulerAngles(), {0.0f, 30.0f, 0.0f});
    // The car's 90 degrees and the local 30 add up to 120; had the target's rotation been applied
    // in world space, this would read 30.
    ExpectNear(seat.EulerAngles(), {0.0f, 120.0f, 0.0f});
}

}  // namespace
}  // namespace game
