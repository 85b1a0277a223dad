#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->Owner().Name());
    return names;
}

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Owner().Name());
    std::sort(names.begin(), names.end());
    return names;
}

// Unit boxes in a row along +Z: a plain one at 5, one with a kinematic body at 10, a trigger at
// 15; their near faces are half a metre closer.
class RaycastTest : public PhysicsFixture {
protected:
    void SetUp() override {
        near = &Box("near", {0, 0, 5}, glm::vec3(1.0f));
        BoxCollider& body = Box("body", {0, 0, 10}, glm::vec3(1.0f));
        body.Owner().AddComponent<RigidBody>().SetKinematic(true);
        Box("trigger", {0, 0, 15}, glm::vec3(1.0f)).SetIsTrigger(true);
    }

    BoxCollider* near = nullptr;
};

TEST_F(RaycastTest, NearestHitReportsColliderPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, kForward * 3.0f, 100.0f, hit));
    EXPECT_EQ(hit.collider.Get(), near);
    EXPECT_FALSE(hit.rigidBody);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 0, 4.5f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(hit.normal, -kForward), 1.0f, 1e-4f);

    // A ray that starts inside a collider does not hit it; the body behind reports its body.
    ASSERT_TRUE(world.Raycast({0, 0, 5}, kForward, 100.0f, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "body");
    ASSERT_TRUE(hit.rigidBody);
    EXPECT_EQ(&hit.rigidBody->Owner(), &hit.collider->Owner());

    EXPECT_FALSE(world.Raycast({0, 0, 0}, -kForward, 100.0f, hit));
    EXPECT_FALSE(hit.collider);
}

TEST_F(RaycastTest, AllHitsAreSortedAndFilteredByMaskAndTriggers) {
    const auto all = world.RaycastAll({0, 0, 0}, kForward, 100.0f);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "body", "trigger"}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-3f);
    EXPECT_NEAR(all[2].distance, 14.5f, 1e-3f);

    EXPECT_EQ(
        Names(world.RaycastAll({0, 0, 0}, kForward, 100.0f, Layers::kAll, TriggerQuery::Ignore)),
        (std::vector<std::string>{"near", "body"}));

    // Layers: masked out explicitly, and the "Ignore Raycast" layer by the default mask only.
    near->Owner().SetLayer(8);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, kForward, 100.0f, hit, ~(1u << 8)));
    EXPECT_EQ(hit.collider->Owner().Name(), "body");
    near->Owner().SetLayer(Layers::kIgnoreRaycast);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, kForward, 100.0f, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "body");
    ASSERT_TRUE(world.Raycast({0, 0, 0}, kForward, 100.0f, hit, Layers::kAll));
    EXPECT_EQ(hit.collider.Get(), near);
}

TEST_F(RaycastTest, MaxDistanceIsInclusive) {
    struct Case {
        float maxDistance;
        bool hits;
    };
    for (const Case& c : {Case{4.49f, false}, Case{4.5f, true}, Case{4.51f, true}}) {
        RaycastHit hit;
        EXPECT_EQ(world.Raycast({0, 0, 0}, kForward, c.maxDistance, hit), c.hits) << c.maxDistance;
        EXPECT_EQ(world.RaycastAll({0, 0, 0}, kForward, c.maxDistance).size(), c.hits ? 1u : 0u)
            << c.maxDistance;
    }
}

TEST_F(RaycastTest, ZeroDirectionIsRefused) {
    RaycastHit hit;
    EXPECT_FALSE(world.Raycast({0, 0, 0}, glm::vec3(0.0f), 100.0f, hit));
    EXPECT_TRUE(world.RaycastAll({0, 0, 0}, glm::vec3(0.0f), 100.0f).empty());
}

using OverlapTest = PhysicsFixture;

TEST_F(OverlapTest, OverlapBoxTestsShapesNotBoundingBoxes) {
    // A long thin plank turned 45 degrees about Y: along the diagonal its bounding box reaches
    // the unit query box's corner well before the plank itself does.
    const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    BoxCollider& plank = Box("plank", {0, 0, 0}, {2.0f, 1.0f, 0.02f}, turned);
    struct Case {
        float offset;  // of the plank's centre along x and z
        bool touches;
    };
    for (const Case& c :
         {Case{1.2f, false}, Case{0.75f, false}, Case{0.5f, true}, Case{0.3f, true}}) {
        plank.GetTransform().SetPosition({c.offset, 0.0f, c.offset});
        world.SyncTransforms();
        const auto found = world.OverlapBox({0, 0, 0}, glm::vec3(0.5f), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(found.size(), c.touches ? 1u : 0u) << c.offset;
    }
    // Turning the query box to line up with the plank separates them too.
    plank.GetTransform().SetPosition({0.5f, 0.0f, 0.5f});
    world.SyncTransforms();
    EXPECT_TRUE(world.OverlapBox({0, 0, 0}, {0.3f, 0.5f, 0.3f}, turned).empty());
}

TEST_F(OverlapTest, OverlapsReportEachColliderOnceWithinTheMask) {
    // A floor mesh of many triangles and a body made of two boxes, all touching the sphere.
    MeshCollider& mesh = Make("mesh", {0, 0, 0}).AddComponent<MeshCollider>();
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int x = 0; x <= 4; ++x) {
        for (int z = 0; z <= 4; ++z) vertices.emplace_back(x - 2.0f, 0.0f, z - 2.0f);
    }
    for (std::uint32_t x = 0; x < 4; ++x) {
        for (std::uint32_t z = 0; z < 4; ++z) {
            const std::uint32_t corner = x * 5 + z;
            indices.insert(indices.end(),
                           {corner, corner + 1, corner + 5, corner + 1, corner + 6, corner + 5});
        }
    }
    ASSERT_TRUE(mesh.SetMesh(vertices, indices));
    SceneObject& crate = Make("crate", {0, 0.5f, 0});
    crate.AddComponent<BoxCollider>().SetCentre({0.3f, 0, 0});
    crate.AddComponent<BoxCollider>().SetCentre({-0.3f, 0, 0});
    crate.AddComponent<RigidBody>().SetUseGravity(false);
    SphereCollider& ball = Make("ball", {3, 0.5f, 0}).AddComponent<SphereCollider>();
    ball.SetIsTrigger(true);
    ball.Owner().SetLayer(8);

    const auto colliders = world.OverlapSphere({0, 0.2f, 0}, 1.0f);
    EXPECT_EQ(Names(colliders), (std::vector<std::string>{"crate", "crate", "mesh"}));
    EXPECT_EQ(Names(world.OverlapSphere({2.5f, 0.5f, 0}, 0.2f)), std::vector<std::string>{"ball"});
    EXPECT_TRUE(world.OverlapSphere({2.5f, 0.5f, 0}, 0.2f, ~(1u << 8)).empty());
    EXPECT_TRUE(
        world.OverlapSphere({2.5f, 0.5f, 0}, 0.2f, Layers::kAll, TriggerQuery::Ignore).empty());
    EXPECT_TRUE(world.OverlapSphere({0, 3, 0}, 1.0f).empty());
}

using PhysicsColliderTest = PhysicsFixture;

TEST_F(PhysicsColliderTest, DisabledCollidersLeaveTheWorldAndScaleFollowsTheTransform) {
    BoxCollider& box = Box("box", {0, 0, 5}, glm::vec3(1.0f));
    RaycastHit hit;
    box.SetEnabled(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward, 100.0f, hit));
    box.SetEnabled(true);
    box.Owner().SetActive(false);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward, 100.0f, hit));
    box.Owner().SetActive(true);
    EXPECT_TRUE(world.Raycast({0, 0, 0}, kForward, 100.0f, hit));
    // Scale comes from the Transform: twice as deep, the face is half a metre nearer.
    box.GetTransform().SetLocalScale({1, 1, 2});
    world.SyncTransforms();
    ASSERT_TRUE(world.Raycast({0, 0, 0}, kForward, 100.0f, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(PhysicsColliderTest, StaticCollidersAreFoundWhereverTheyOrTheirParentsMoved) {
    SceneObject& shelf = Make("shelf", {0, 0, 5});
    BoxCollider& box = Box("box", {0, 0, 5}, glm::vec3(1.0f));
    box.GetTransform().SetParent(&shelf.GetTransform());
    Box("bystander", {20, 0, 0}, glm::vec3(1.0f));
    Frames(3);
    const auto distance = [&] {
        RaycastHit hit;
        return world.Raycast({0, 0, 0}, kForward, 100.0f, hit) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    // Moved by hand: seen after a sync or at the next step.
    box.GetTransform().SetPosition({0, 0, 8});
    world.SyncTransforms();
    EXPECT_NEAR(distance(), 7.5f, 1e-3f);
    // Moved with its parent; and its pose read before the step loses nothing.
    shelf.GetTransform().SetPosition({0, 0, 2});
    EXPECT_NEAR(box.GetTransform().Position().z, 5.0f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    // Moved, stepped, then left alone: it stays found where it is.
    box.GetTransform().SetLocalPosition({0, 0, 9});
    Frames(30);
    EXPECT_NEAR(distance(), 10.5f, 1e-3f);
}

}  // namespace
}  // namespace engine
