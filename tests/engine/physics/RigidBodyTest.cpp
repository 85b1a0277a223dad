/*
 * Checks how bodies move over time: falling, resting, sub-steps, forces, impulses and kinematic
 * pushing. A test makes a body with Crate, changes its settings and lets Frames advance the
 * engine; apart from impulses, the checked motion appears only after a frame has run. Expected
 * values come from a gravity of 9.81 and steps of 1/60 s. Tests that need ground add the floor
 * themselves.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

class RigidBodyTest : public PhysicsFixture {
protected:
    // A unit crate with a body, its centre `height` metres above the floor.
    RigidBody& Crate(float height) {
        return Box("crate", {0, height, 0}, glm::vec3(1.0f)).Owner().AddComponent<RigidBody>();
    }
};

TEST_F(RigidBodyTest, AFallingBodyLandsOnTheFloorAndRests) {
    Floor();
    RigidBody& crate = Crate(5.0f);
    Frames(30);
    // 30 frames are half a second, so the formula gives about 3.77. The tolerance leaves room for
    // stepped integration, which differs a little from the exact curve.
    EXPECT_NEAR(crate.GetTransform().Position().y, 5.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(crate.Velocity().y, -9.81f * 0.5f, 0.01f);
    Frames(300);
    const Transform& transform = crate.GetTransform();
    // The crate is 1 m high, so its centre rests half a metre above the floor.
    EXPECT_NEAR(transform.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(transform.Position().x, 0.0f, 0.01f);
    EXPECT_NEAR(glm::length(crate.Velocity()), 0.0f, 0.01f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(transform.Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-3f);
    EXPECT_TRUE(crate.IsSleeping());
}

TEST_F(RigidBodyTest, CollidersItCarriesDoNotPushIt) {
    Floor();
    RigidBody& crate = Crate(2.0f);
    SceneObject& lid = Make("lid", {0, 2.4f, 0});
    // The lid covers y from 2.2 to 2.6 and the crate ends at 2.5, so a collision between the two
    // would push the crate away.
    lid.AddComponent<BoxCollider>().SetSize({1.2f, 0.4f, 1.2f});  // sunk into the crate's top
    lid.GetTransform().SetParent(&crate.GetTransform());
    Frames(240);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    // Parenting kept the lid's place 0.4 above the crate's centre (2.4 - 2.0), which gives 0.5 +
    // 0.4 after landing.
    EXPECT_NEAR(lid.GetTransform().Position().y, 0.9f, 0.02f);
}

TEST_F(RigidBodyTest, OnlyDynamicBodiesWithGravityFall) {
    struct Case {
        bool kinematic;
        bool gravity;
        bool falls;
    };
    for (const Case& c :
         {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        RigidBody& crate = Crate(5.0f);
        crate.SetKinematic(c.kinematic);
        crate.SetUseGravity(c.gravity);
        Frames(30);
        // After half a second a falling crate is near 3.77, so 4.9 clearly separates falling from
        // staying at 5.
        EXPECT_EQ(crate.GetTransform().Position().y < 4.9f, c.falls)
            << c.kinematic << " " << c.gravity;
        engine.Destroy(crate.Owner());
        Frames(1);
    }
}

TEST_F(RigidBodyTest, FixedSubStepsFollowFrameTime) {
    // Sub-steps of 1/60 s: a long frame takes several, at most three; a short one may take none.
    struct Case {
        float delta;
        int steps;
    };
    // A full second would be 60 sub-steps but is cut to three, a speed of about 0.49. The 1/120 s
    // case comes last, so time it leaves over cannot reach another case.
    for (const Case& c :
         {Case{1.0f / 60.0f, 1}, Case{1.0f / 30.0f, 2}, Case{1.0f, 3}, Case{1.0f / 120.0f, 0}}) {
        RigidBody& crate = Crate(50.0f);
        Frames(1, c.delta);
        EXPECT_NEAR(crate.Velocity().y, -9.81f * c.steps / 60.0f, 1e-3f) << c.delta;
        engine.Destroy(crate.Owner());
        // A frame of zero length clears the crate away without adding time that could give the
        // next case an extra sub-step.
        Frames(1, 0.0f);
    }
}

TEST_F(RigidBodyTest, ImpulsesActAtOnceAndForcesOverTheFrame) {
    RigidBody& crate = Crate(5.0f);
    crate.SetUseGravity(false);
    crate.SetMass(2.0f);
    crate.AddImpulse({4, 0, 0});
    // An impulse of 4 on a mass of 2 gives 2 m/s, and it must show before any frame runs.
    EXPECT_NEAR(crate.Velocity().x, 2.0f, 1e-4f);
    Frames(1);  // the force below uses this frame's delta
    crate.AddForce({0, 0, 120});
    Frames(1);
    // A force of 120 for 1/60 s on a mass of 2 adds 1 m/s.
    EXPECT_NEAR(crate.Velocity().z, 120.0f / 60.0f / 2.0f, 1e-3f);
    EXPECT_NEAR(crate.Velocity().x, 2.0f, 1e-4f);

    // Moving a dynamic body's Transform by hand teleports it, keeping its velocity.
    crate.GetTransform().SetPosition({10, 5, 0});
    Frames(1);
    EXPECT_NEAR(crate.GetTransform().Position().x, 10.0f + 2.0f / 60.0f, 1e-3f);
}

TEST_F(RigidBodyTest, AKinematicBodyPushesDynamicOnesAside) {
    Floor();
    SceneObject& ball = Make("ball", {0, 0.5f, 0});
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<RigidBody>();
    RigidBody& pusher = Crate(0.5f);
    pusher.SetKinematic(true);
    // Crate puts the pusher where the ball is, so it has to be moved away before the first frame.
    pusher.GetTransform().SetPosition({-2, 0.5f, 0});
    Frames(30);
    // Moves 0.05 per frame and ends at x = 0.95 with its front face at 1.45, so a ball beyond 1.5
    // has been driven ahead of it.
    for (int i = 0; i < 60; ++i) {
        pusher.GetTransform().SetPosition({-2.0f + 0.05f * static_cast<float>(i), 0.5f, 0});
        Frames(1);
    }
    EXPECT_GT(ball.GetTransform().Position().x, 1.0f + 0.5f);
    EXPECT_NEAR(pusher.GetTransform().Position().y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
