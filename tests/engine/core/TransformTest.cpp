/*
 * Pins down how transforms compute their poses: Euler conventions, parent and child composition,
 * reparenting, sibling order, roots, the list of moved transforms and LookAt. The fixture gives
 * each test a new Engine, and Make creates objects in its active scene, optionally under a parent.
 * Tests then set local or world values and compare what comes back, with Near for vectors because
 * rotations leave small float errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected,
                                float epsilon = 1e-4f) {
    // Each component is compared by itself, so epsilon bounds the error per axis and not the
    // distance; a NaN component fails.
    if (glm::all(glm::epsilonEqual(actual, expected, epsilon)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

class TransformTest : public ::testing::Test {
protected:
    // The object belongs to the engine's scene and the caller only borrows the reference. Names
    // may repeat, as the loop over the Euler cases shows.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine.Scenes().ActiveScene().CreateObject(name, parent).GetTransform();
    }
    Engine engine;
};

TEST_F(TransformTest, EulerConventionMatchesAxes) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // Yaw turns +Z towards +X, pitch turns +Z down, roll leaves forward alone.
    const Case cases[] = {{{0, 90, 0}, {1, 0, 0}},
                          {{90, 0, 0}, {0, -1, 0}},
                          {{0, 0, 90}, {0, 0, 1}},
                          {{0, 180, 0}, {0, 0, -1}},
                          {{-45, 0, 0}, {0, 0.70710678f, 0.70710678f}}};
    for (const Case& c : cases) {
        Transform& t = Make("t");
        t.SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(t.Forward(), c.forward))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    // Forward can't show roll, so Up is checked: a roll of +90 carries +Y to -X.
    Transform& rolled = Make("rolled");
    rolled.SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(Near(rolled.Up(), {-1, 0, 0}));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 angles[] = {
        {10, 20, 30}, {350, 100, 5}, {80, 270, 0}, {0, 0, 0}, {300, 45, 180}};
    for (const glm::vec3& a : angles) {
        const glm::vec3 back = QuatToEuler(EulerToQuat(a));
        const glm::quat q1 = EulerToQuat(a);
        const glm::quat q2 = EulerToQuat(back);
        // Different angle triples can describe one rotation, so the quaternions are compared
        // instead; q and -q are the same rotation too, hence the absolute dot product near 1.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
    }
    EXPECT_TRUE(Near(QuatToEuler(EulerToQuat({10, 20, 30})), {10, 20, 30}));
}

TEST_F(TransformTest, HierarchyComposesPositionRotationAndScale) {
    Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({0, 0, 1});

    // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and adding (10, 0, 0) gives (12, 0, 0).
    EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(child.LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint(child.Position()), {0, 0, 1}));
    EXPECT_TRUE(Near(parent.TransformDirection({0, 0, 1}), {1, 0, 0}));
    // TransformVector applies scale as well as rotation, TransformDirection rotation alone, so the
    // same input has length 2 here and 1 above.
    EXPECT_TRUE(Near(parent.TransformVector({0, 0, 1}), {2, 0, 0}));

    // Moving the parent moves the child through the cached world matrix.
    parent.SetPosition({0, 5, 0});
    EXPECT_TRUE(Near(child.Position(), {2, 5, 0}));

    child.SetPosition({0, 5, 4});
    // The world offset from the parent is (0, 0, 4); undoing the yaw gives (-4, 0, 0), and halving
    // for the scale gives (-2, 0, 0).
    EXPECT_TRUE(Near(child.LocalPosition(), {-2, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    Transform& parent = Make("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    Transform& kept = Make("kept");
    kept.SetPosition({5, 5, 5});
    kept.SetParent(&parent, true);
    EXPECT_TRUE(Near(kept.Position(), {5, 5, 5}));
    EXPECT_TRUE(Near(kept.Forward(), {0, 0, 1}));

    Transform& local = Make("local");
    local.SetLocalPosition({0, 0, 1});
    local.SetParent(&parent, false);
    // With false the local (0, 0, 1) is kept and read in the new parent's space: yawed to (1, 0,
    // 0), plus (1, 2, 3).
    EXPECT_TRUE(Near(local.Position(), {2, 2, 3}));

    local.SetParent(nullptr, true);
    EXPECT_TRUE(Near(local.Position(), {2, 2, 3}));
    EXPECT_EQ(local.Parent(), nullptr);
}

TEST_F(TransformTest, RefusesCyclesAndKeepsSiblingOrder) {
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    // b is already below a, so this would close a loop; the call leaves a without a parent.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);

    Transform& c = Make("c", &a);
    Transform& d = Make("d", &a);
    EXPECT_EQ(b.SiblingIndex(), 0);
    EXPECT_EQ(d.SiblingIndex(), 2);
    // The order goes from b, c, d to d, b, c, and once c moves to 0 it is c, d, b.
    d.SetAsFirstSibling();
    EXPECT_EQ(a.Child(0), &d);
    EXPECT_EQ(a.Child(1), &b);
    c.SetSiblingIndex(0);
    EXPECT_EQ(a.Child(0), &c);
    EXPECT_EQ(a.Find("b"), &b);

    Make("hand", &Make("arm", &b));
    EXPECT_NE(a.Find("b/arm/hand"), nullptr);
    EXPECT_EQ(a.Find("b/leg"), nullptr);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivates) {
    Transform& parent = Make("parent");
    parent.Owner().SetActive(false);
    Transform& child = Make("child");
    child.SetParent(&parent);
    EXPECT_FALSE(child.Owner().ActiveInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.Owner().ActiveInHierarchy());
}

TEST_F(TransformTest, RootFollowsEveryReparenting) {
    Transform& top = Make("top");
    Transform& middle = Make("middle", &top);
    Transform& leaf = Make("leaf", &middle);
    EXPECT_EQ(&leaf.Root(), &top);
    Transform& other = Make("other");
    top.SetParent(&other);
    EXPECT_EQ(&leaf.Root(), &other);
    // Detaching middle takes leaf along, while top stays under other.
    middle.SetParent(nullptr);
    EXPECT_EQ(&leaf.Root(), &middle);
    EXPECT_EQ(&top.Root(), &other);
}

TEST_F(TransformTest, AWatchedTransformIsListedOnceForEachRunOfMoves) {
    using List = std::vector<Transform*>;
    Transform& body = Make("body");
    Transform& hand = Make("hand", &body);
    Transform& bystander = Make("bystander");
    MovedTransforms& moved = engine.Moved();
    hand.Watch();
    // Never placed since it was made: the watcher hears of it at once.
    EXPECT_EQ(moved.Take(), List{&hand});
    EXPECT_TRUE(moved.Empty());

    bystander.SetPosition({1, 0, 0});
    EXPECT_TRUE(moved.Empty());
    // Moving body lists hand, because a parent's move changes the child's world pose. Two moves of
    // body and one of hand before a single Take still give one entry.
    body.SetPosition({0, 1, 0});
    body.SetPosition({0, 2, 0});
    hand.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(moved.Take(), List{&hand});
    EXPECT_TRUE(Near(hand.Position(), {1, 2, 0}));

    // Reading the pose between a move and the take loses nothing, and neither does the take.
    body.SetPosition({0, 3, 0});
    EXPECT_TRUE(Near(hand.Position(), {1, 3, 0}));
    EXPECT_EQ(moved.Take(), List{&hand});
    body.SetPosition({0, 4, 0});
    EXPECT_EQ(moved.Take(), List{&hand});
    hand.SetParent(&bystander);
    EXPECT_EQ(moved.Take(), List{&hand});

    // A second watcher counts; the last one to stop takes it off the list.
    hand.Watch();
    hand.Unwatch();
    bystander.SetPosition({5, 0, 0});
    hand.Unwatch();
    EXPECT_TRUE(moved.Take().empty());
    bystander.SetPosition({6, 0, 0});
    EXPECT_TRUE(moved.Empty());
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
    Transform& t = Make("eye");
    t.SetPosition({0, 0, 0});
    t.LookAt({3, 0, 3});
    EXPECT_TRUE(Near(t.Forward(), glm::normalize(glm::vec3(1, 0, 1))));
    EXPECT_TRUE(Near(t.Up(), {0, 1, 0}));
    // Straight up, the view direction is parallel to the up axis, which then can't settle the
    // roll, so just Forward is checked.
    t.LookAt({0, 10, 0});
    EXPECT_TRUE(Near(t.Forward(), {0, 1, 0}));
}

}  // namespace
}  // namespace engine
