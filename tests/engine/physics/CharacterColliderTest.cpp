#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CharacterCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

constexpr float kSkin = 0.08f;  // the character's default skin width
// Walk adds this to each step to press the character onto the ground; without it a level move
// would give no reason to report contact below.
constexpr glm::vec3 kFall(0.0f, -0.2f, 0.0f);

// A floor, and a player whose object origin is at its feet.
class CharacterColliderTest : public PhysicsFixture {
protected:
    void SetUp() override { Floor(); }

    CharacterCollider& Player(const glm::vec3& feet) {
        CharacterCollider& player = Make("player", feet).AddComponent<CharacterCollider>();
        // Raising the shape by 1 puts its bottom at the object's origin, so the Transform's
        // position can be read as the feet.
        player.SetCentre({0, 1, 0});
        return player;
    }

    static glm::vec3 Feet(const CharacterCollider& player) {
        return player.GetTransform().Position();
    }

    // One move per frame of `step` plus a fall, as game code does; returns the last flags.
    static std::uint32_t Walk(CharacterCollider& player, const glm::vec3& step, int moves) {
        std::uint32_t flags = 0;
        // Only the flags of the last move survive, so a walk must end while still touching
        // whatever the test asks about.
        for (int i = 0; i < moves; ++i) flags = player.Move(step + kFall);
        return flags;
    }
};

TEST_F(CharacterColliderTest, GroundedOnTheFloorAndNotInTheAir) {
    CharacterCollider& player = Player({0, 1, 0});
    // From y = 1 the move would end at -1; the floor at 0 stops the feet one skin width above it,
    // at 0.08. Comparing for equality also demands that no side contact is reported.
    EXPECT_EQ(player.Move({0, -2, 0}), CharacterCollider::kCollidedBelow);
    EXPECT_TRUE(player.IsGrounded());
    EXPECT_NEAR(Feet(player).y, kSkin, 0.01f);
    // Standing still keeps the ground; the move changed the Transform at once.
    player.Move(glm::vec3(0.0f));
    EXPECT_TRUE(player.IsGrounded());

    player.GetTransform().SetPosition({0, 5, 0});
    // The feet go from 5 to 4.9, far from the floor, so the grounded state of the earlier moves
    // must not linger.
    EXPECT_EQ(player.Move({0, -0.1f, 0}), CharacterCollider::kCollidedNone);
    EXPECT_FALSE(player.IsGrounded());
    EXPECT_NEAR(Feet(player).y, 4.9f, 1e-4f);

    // Put halfway into the floor, it is pushed back out and stands on it.
    player.GetTransform().SetPosition({0, -0.3f, 0});
    player.Move(kFall);
    EXPECT_TRUE(player.IsGrounded());
    EXPECT_GT(Feet(player).y, -1e-3f);
}

TEST_F(CharacterColliderTest, SlidesAlongAWall) {
    Box("wall", {2, 1.5f, 0}, {0.2f, 3, 20});  // its face is at x = 1.9
    CharacterCollider& player = Player({0, kSkin, 0});
    // 50 moves of 0.1 ask for 5 m on both axes. The wall stops x at 1.9 - 0.5 - 0.08 = 1.32, while
    // z must still get its full 5 m.
    const std::uint32_t flags = Walk(player, {0.1f, 0, 0.1f}, 50);
    EXPECT_NE(flags & CharacterCollider::kCollidedSides, 0u);
    EXPECT_NE(flags & CharacterCollider::kCollidedBelow, 0u);
    EXPECT_NEAR(Feet(player).x, 1.9f - 0.5f - kSkin, 0.02f);
    EXPECT_NEAR(Feet(player).z, 5.0f, 0.05f);
}

TEST_F(CharacterColliderTest, WalksUpSlopesWithinItsLimitOnly) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case& c : {Case{30.0f, true}, Case{60.0f, false}}) {
        // A ramp rising along +x from x = 2.
        const float angle = glm::radians(c.degrees);
        // The upper edge lies 10 m up the slope; at 30 degrees that is about x = 10.66, y = 5.
        const glm::vec3 top(2.0f + 10.0f * std::cos(angle), 10.0f * std::sin(angle), 0.0f);
        MeshCollider& ramp = Make("ramp", {0, 0, 0}).AddComponent<MeshCollider>();
        // Two triangles share the diagonal from corner 0 to corner 2. Their winding gives normals
        // that point up and back towards the player.
        ASSERT_TRUE(ramp.SetMesh(
            {{2, 0, -5}, {2, 0, 5}, top + glm::vec3(0, 0, 5), top + glm::vec3(0, 0, -5)},
            {0, 1, 2, 0, 2, 3}));
        CharacterCollider& player = Player({0, kSkin, 0});
        // 60 moves of 0.1 ask for 6 m, which is 4 m past the foot of the ramp. At 30 degrees that
        // would be about 2.3 m up, so the 1.5 below leaves some slack.
        Walk(player, {0.1f, 0, 0}, 60);
        if (c.climbs) {
            EXPECT_GT(Feet(player).y, 1.5f) << c.degrees;
            EXPECT_TRUE(player.IsGrounded()) << c.degrees;
        } else {
            EXPECT_LT(Feet(player).y, kSkin + 0.05f) << c.degrees;
            EXPECT_LT(Feet(player).x, 2.0f) << c.degrees;
        }
        engine.Destroy(ramp.Owner());
        engine.Destroy(player.Owner());
        // Run a frame after the Destroy calls so that the next case does not meet this ramp and
        // player in the same place.
        Frames(1);
    }
}

TEST_F(CharacterColliderTest, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case& c : {Case{0.2f, true}, Case{0.29f, true}, Case{0.5f, false}}) {
        BoxCollider& step = Box("step", {7, c.height / 2.0f, 0}, {10, c.height, 20});  // from x = 2
        CharacterCollider& player = Player({0, kSkin, 0});
        Walk(player, {0.1f, 0, 0}, 40);
        if (c.climbs) {
            // It walks onto the step from its edge and keeps about a skin above it.
            EXPECT_NEAR(Feet(player).y, c.height + kSkin, 0.015f) << c.height;
            EXPECT_NEAR(Feet(player).x, 4.0f, 0.05f) << c.height;
        } else {
            EXPECT_NEAR(Feet(player).y, kSkin, 0.01f) << c.height;
            EXPECT_NEAR(Feet(player).x, 2.0f - 0.5f - kSkin, 0.02f) << c.height;
        }
        EXPECT_TRUE(player.IsGrounded()) << c.height;
        engine.Destroy(step.Owner());
        engine.Destroy(player.Owner());
        Frames(1);
    }
}

TEST_F(CharacterColliderTest, PassesUnderALintelJustAboveItsHead) {
    // The 2 m capsule's top is a skin above 2 m: it walks under a 2.1 m lintel, not a 2.05 m one.
    struct Case {
        float lintel;
        bool passes;
    };
    for (const Case& c : {Case{2.1f, true}, Case{2.05f, false}}) {
        std::vector<SceneObject*> wall;
        // A 0.2 m wall at x = 3 with a 1.2 m doorway around z = 0.
        wall.push_back(&Box("left", {3, 1.5f, -5.6f}, {0.2f, 3, 10}).Owner());
        wall.push_back(&Box("right", {3, 1.5f, 5.6f}, {0.2f, 3, 10}).Owner());
        wall.push_back(&Box("lintel", {3, c.lintel + 0.5f, 0}, {0.2f, 1.0f, 1.2f}).Owner());
        CharacterCollider& player = Player({0, kSkin, 0});
        player.SetRadius(0.4f);
        Walk(player, {0.05f, 0, 0}, 120);
        if (c.passes) {
            EXPECT_NEAR(Feet(player).x, 6.0f, 0.05f) << c.lintel;
        } else {
            EXPECT_LT(Feet(player).x, 3.0f - 0.1f) << c.lintel;
        }
        EXPECT_NEAR(Feet(player).y, kSkin, 0.01f) << c.lintel;
        EXPECT_TRUE(player.IsGrounded()) << c.lintel;
        for (SceneObject* part : wall) engine.Destroy(*part);
        engine.Destroy(player.Owner());
        Frames(1);
    }
}

TEST_F(CharacterColliderTest, WalksOffAStepDownToTheFloor) {
    // A 0.25 m platform from x = -10 to x = 2, then the floor.
    Box("platform", {-4, 0.125f, 0}, {12, 0.25f, 20});
    CharacterCollider& player = Player({0, 0.25f + kSkin, 0});
    Walk(player, {0.05f, 0, 0}, 60);
    EXPECT_TRUE(player.IsGrounded());
    EXPECT_NEAR(Feet(player).y, kSkin, 0.01f);
    // Rolling off the edge pushes it on a little.
    EXPECT_NEAR(Feet(player).x, 3.0f, 0.1f);
}

TEST_F(CharacterColliderTest, CannotPassThroughAThinWallAtAnySpeed) {
    Box("wall", {3, 1.5f, 0}, {0.02f, 3, 20});  // its face is at x = 2.99
    CharacterCollider& player = Player({0, kSkin, 0});
    for (int i = 0; i < 3; ++i) {
        // Each move asks for 50 m through a wall 0.02 thick, so looking only at the end position
        // would miss it. The second and third moves start already resting against the wall, at
        // about x = 2.41.
        EXPECT_NE(player.Move({50, 0, 0}) & CharacterCollider::kCollidedSides, 0u);
        EXPECT_NEAR(Feet(player).x, 2.99f - 0.5f - kSkin, 0.02f);
    }
}

TEST_F(CharacterColliderTest, WhatItCarriesDoesNotBlockIt) {
    CharacterCollider& player = Player({0, kSkin, 0});
    SceneObject& held = Make("held", {0, 1, 0.6f});
    // The box covers z from 0.4 to 0.8, right in the way of the move below and overlapping the
    // character's 0.5 radius.
    held.AddComponent<BoxCollider>().SetSize(glm::vec3(0.4f));
    held.GetTransform().SetParent(&player.GetTransform());
    player.Move({0, 0, 2});
    // The move has no fall in it and nothing else stands ahead, so the full 2 m must be covered.
    EXPECT_NEAR(Feet(player).z, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
