/*
 * Checks how an agent walks a small street, by running frames and then reading its transform and
 * what it says of its path. The tests lay out the street and any link, then build the mesh, and
 * only then add the agent: the mesh is made from what the scene holds at that moment, and the
 * agent needs it to stand on. A frame is a sixtieth of a second, so 60 of them are one second of
 * walking.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/nav/NavAgent.h"
#include "tests/engine/nav/NavFixture.h"

namespace engine::test {
namespace {

using NavAgentTest = NavFixture;

// Shifts bind tighter than the or, so this is one bit for each of the two areas. The road's own
// bit is left out, which keeps the agent off the road.
constexpr std::uint32_t kWalkMask = 1u << NavAreas::kSideWalk | 1u << NavAreas::kWalkAndRoad;

TEST_F(NavAgentTest, WalksToItsDestinationAtItsSpeedFacingTheWayItGoes) {
    Street();
    Build();
    NavAgent& agent = Agent({-6.0f, kWalkTop, 3.5f}, kWalkMask);
    agent.speed = 2.0f;
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({6.0f, kWalkTop, 3.5f}));
    EXPECT_TRUE(agent.PathPending());
    Frames(60);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    const glm::vec3 after1s = agent.GetTransform().Position();
    // Speeding up to 2 m/s takes a quarter of a second of that second.
    EXPECT_GT(after1s.x, -6.0f + 1.5f);
    // With that start the agent covers about 2 * 1 - 2 * 0.25 / 2 = 1.75 m and stands near x =
    // -4.25. The upper bound is full speed from the first frame, 2 m, with 0.05 m to spare.
    EXPECT_LT(after1s.x, -6.0f + 2.05f);
    EXPECT_NEAR(agent.RemainingDistance(), 6.0f - after1s.x, 0.1f);
    EXPECT_GT(agent.GetTransform().Forward().x, 0.95f);
    ASSERT_TRUE(RunUntil([&] { return agent.RemainingDistance() < 0.05f; }, 8.0f));
    EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), glm::vec3(6.0f, kWalkTop, 3.5f)),
                0.0f, 0.1f);
}

TEST_F(NavAgentTest, StopsShortByItsStoppingDistance) {
    Street();
    Build();
    NavAgent& agent = Agent({-6.0f, kWalkTop, 3.5f}, kWalkMask);
    agent.stoppingDistance = 2.0f;
    ASSERT_TRUE(agent.SetDestination({6.0f, kWalkTop, 3.5f}));
    Frames(6 * 60);
    const float x = agent.GetTransform().Position().x;
    EXPECT_NEAR(x, 4.0f, 0.3f);
    // The distance still runs to the destination, not to where the agent stops, so it reads about
    // 2 here and not 0.
    EXPECT_NEAR(agent.RemainingDistance(), 6.0f - x, 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(agent.GetTransform().Position().x, x);
}

TEST_F(NavAgentTest, AStoppedAgentStandsAtOnceKeepsItsDestinationAndWalksOnWhenResumed) {
    Street();
    Build();
    NavAgent& agent = Agent({-6.0f, kWalkTop, 3.5f}, kWalkMask);
    const glm::vec3 target{6.0f, kWalkTop, 3.5f};
    ASSERT_TRUE(agent.SetDestination(target));
    Frames(30);
    agent.SetStopped(true);
    Frames(1);
    // Read one frame after stopping and compared exactly below, so an agent that slid on while
    // braking would fail.
    const glm::vec3 stoppedAt = agent.GetTransform().Position();
    Frames(60);
    EXPECT_EQ(agent.GetTransform().Position(), stoppedAt);
    EXPECT_EQ(agent.Destination(), target);
    // A new destination while stopped is kept, not walked to.
    ASSERT_TRUE(agent.SetDestination({8.0f, kWalkTop, 3.5f}));
    Frames(10);
    EXPECT_EQ(agent.GetTransform().Position(), stoppedAt);
    agent.SetStopped(false);
    // Past the first target at x = 6, so only the second destination can have brought it here.
    ASSERT_TRUE(RunUntil([&] { return agent.GetTransform().Position().x > 7.9f; }, 8.0f));
}

TEST_F(NavAgentTest, WarpPlacesItOnTheMeshWithoutAPathAndDisablingTakesItOff) {
    Street();
    Build();
    NavAgent& agent = Agent({-6.0f, kWalkTop, 3.5f}, kWalkMask);
    ASSERT_TRUE(agent.SetDestination({6.0f, kWalkTop, 3.5f}));
    Frames(10);
    // The point is 0.85 m above the sidewalk; the agent is set down on the mesh and its old path
    // is dropped.
    ASSERT_TRUE(agent.Warp({2.0f, 1.0f, 4.0f}));
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_NEAR(agent.GetTransform().Position().y, kWalkTop, 0.05f);
    Frames(30);
    EXPECT_NEAR(agent.GetTransform().Position().x, 2.0f, 0.01f);
    EXPECT_FALSE(agent.Warp({0.0f, 0.0f, -15.0f}));  // no sidewalk there

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Moved while the agent is disabled, so it has to take its place from the object when it is
    // enabled again.
    agent.GetTransform().SetPosition({-3.0f, kWalkTop, 3.5f});
    agent.SetEnabled(true);
    ASSERT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.NextPosition().x, -3.0f, 0.01f);
}

TEST_F(NavAgentTest, WithoutDrivingItsObjectTheAgentMovesAlone) {
    Street();
    Build();
    NavAgent& agent = Agent({-6.0f, kWalkTop, 3.5f}, kWalkMask);
    agent.updatePosition = false;
    agent.updateRotation = false;
    const glm::quat facing = agent.GetTransform().Rotation();
    ASSERT_TRUE(agent.SetDestination({6.0f, kWalkTop, 3.5f}));
    Frames(60);
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(-6.0f, kWalkTop, 3.5f));
    EXPECT_EQ(agent.GetTransform().Rotation(), facing);
    // The agent's own position has gone on more than 1 m while the object stayed where it was.
    EXPECT_GT(agent.NextPosition().x, -5.0f);
}

// From the sidewalk down the kerb over the link onto the road and along it.
struct LinkCase {
    const char* name;
    bool autoTraverse;
};
class NavAgentLinks : public NavFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(NavAgentLinks, ALinkIsCrossedByTheAgentOrWaitsForItsOwner) {
    Street();
    // Each end lies 0.6 m from the kerb at z = 2, the start up on the sidewalk and the end down on
    // the road.
    const glm::vec3 linkStart{0.0f, kWalkTop, 2.6f};
    const glm::vec3 linkEnd{0.0f, 0.0f, 1.4f};
    Link(linkStart, linkEnd, NavAreas::kWalkAndRoad);
    Build();
    NavAgent& agent = Agent({-4.0f, kWalkTop, 3.5f});
    agent.autoTraverseOffMeshLink = GetParam().autoTraverse;
    const glm::vec3 target{4.0f, 0.0f, 0.0f};
    ASSERT_TRUE(agent.SetDestination(target));
    if (!GetParam().autoTraverse) {
        ASSERT_TRUE(RunUntil([&] { return agent.IsOnOffMeshLink(); }, 5.0f));
        const OffMeshLinkData link = agent.CurrentOffMeshLinkData();
        ASSERT_TRUE(link.valid);
        EXPECT_NEAR(glm::distance(link.startPos, linkStart), 0.0f, 0.01f);
        EXPECT_NEAR(glm::distance(link.endPos, linkEnd), 0.0f, 0.01f);
        // It waits there, by the link's start, as long as nobody carries it over.
        const glm::vec3 waiting = agent.GetTransform().Position();
        EXPECT_LT(glm::distance(waiting, linkStart), 1.0f);
        Frames(60);
        EXPECT_TRUE(agent.IsOnOffMeshLink());
        EXPECT_EQ(agent.GetTransform().Position(), waiting);
        // Completing the link puts the object at its far end at once: no frame runs before the
        // checks.
        agent.CompleteOffMeshLink();
        EXPECT_FALSE(agent.IsOnOffMeshLink());
        EXPECT_NEAR(glm::distance(agent.GetTransform().Position(), linkEnd), 0.0f, 0.15f);
    }
    // Both cases meet here. The destination outlives the link, so the agent walks on without being
    // given it again.
    ASSERT_TRUE(RunUntil(
        [&] { return glm::distance(agent.GetTransform().Position(), target) < 0.2f; }, 10.0f));
    EXPECT_FALSE(agent.IsOnOffMeshLink());
}

INSTANTIATE_TEST_SUITE_P(Both, NavAgentLinks,
                         ::testing::Values(LinkCase{"ByItself", true}, LinkCase{"ByHand", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgentTest, CalculatePathKeepsToTheAgentsAreas) {
    Street();
    Link({0.0f, kWalkTop, 2.6f}, {0.0f, 0.0f, 1.4f}, NavAreas::kWalkAndRoad);
    Build();
    NavAgent& agent = Agent({-4.0f, kWalkTop, 3.5f}, kWalkMask);
    NavMeshPath path;
    ASSERT_TRUE(agent.CalculatePath({4.0f, kWalkTop, 3.5f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Its areas have no mesh on the road.
    EXPECT_FALSE(agent.CalculatePath({4.0f, 0.0f, 0.0f}, path));
    // The next query goes by the new mask without a rebuild: the target refused above is now
    // reached over the link.
    agent.areaMask = NavAreas::kAllAreas;
    ASSERT_TRUE(agent.CalculatePath({4.0f, 0.0f, 0.0f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

}  // namespace
}  // namespace engine::test
