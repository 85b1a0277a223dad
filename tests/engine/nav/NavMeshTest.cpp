#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavFixture.h"

namespace engine::test {
namespace {

TEST(NavAreas, NamesGiveTheirIndexAndUnknownNamesNone) {
    const struct {
        const char* name;
        int area;
    } cases[] = {{"Walkable", 0}, {"SideWalk", 3}, {"WalkAndRoad", 4},
                 {"Road", 5},     {"HouseAI", 6},  {"Sidewalk", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(NavAreas::GetAreaFromName(c.name), c.area) << c.name;
        if (c.area >= 0) {
            EXPECT_EQ(NavAreas::AreaName(c.area), c.name);
        }
    }
    EXPECT_EQ(NavAreas::Bit(NavAreas::GetAreaFromName("Road")), 1u << 5);
    EXPECT_EQ(NavAreas::Bit(-1), 0u);
}

TEST(NavMesh, WithoutGeometryTheBuildFailsAndQueriesFindNothing) {
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build({}, {}));
    NavMeshHit hit;
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 5.0f, NavAreas::kAllAreas, hit));
    NavMeshPath path;
    EXPECT_FALSE(mesh.CalculatePath({0, 0, 0}, {1, 0, 0}, NavAreas::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

using NavMeshQueries = NavFixture;

// The volumes give the slab and the strip their areas; the kerb keeps the sidewalk apart from
// the ground, and the rest of the ground stays plain walkable.
TEST_F(NavMeshQueries, SamplingFindsTheNearestPointOfTheMaskedAreasWithinTheRadius) {
    Street();
    const NavMesh& mesh = Build().Mesh();
    ASSERT_TRUE(mesh.IsBuilt());
    EXPECT_GT(mesh.TileCount(), 1);
    const std::uint32_t walk = NavAreas::Bit(NavAreas::kSideWalk);
    const std::uint32_t road = NavAreas::Bit(NavAreas::kRoad);

    NavMeshHit hit;
    ASSERT_TRUE(mesh.SamplePosition({1.0f, 1.0f, 3.5f}, 2.0f, walk, hit));
    EXPECT_EQ(hit.area, NavAreas::kSideWalk);
    EXPECT_NEAR(hit.position.y, kWalkTop, 0.05f);
    EXPECT_NEAR(hit.position.x, 1.0f, 0.01f);

    // From the middle of the road the nearest sidewalk point is at its kerb, 2 m and the agent
    // radius (rounded up to whole cells) away: found within 3.5 m, not within 2 m.
    ASSERT_TRUE(mesh.SamplePosition({5.0f, 0.0f, 0.0f}, 3.5f, walk, hit));
    EXPECT_NEAR(hit.position.z, 2.6f, 0.3f);
    EXPECT_FALSE(mesh.SamplePosition({5.0f, 0.0f, 0.0f}, 2.0f, walk, hit));
    EXPECT_FALSE(hit.hit);

    ASSERT_TRUE(mesh.SamplePosition({5.0f, 0.0f, 0.0f}, 1.0f, road, hit));
    EXPECT_EQ(hit.area, NavAreas::kRoad);
    ASSERT_TRUE(mesh.SamplePosition({5.0f, 0.0f, 10.0f}, 1.0f, NavAreas::kAllAreas, hit));
    EXPECT_EQ(hit.area, NavAreas::kWalkable);
}

TEST_F(NavMeshQueries, APathAcrossTheKerbNeedsALinkAndAPathOffTheMaskIsPartial) {
    Street();
    const std::uint32_t walkAndCross =
        NavAreas::Bit(NavAreas::kSideWalk) | NavAreas::Bit(NavAreas::kWalkAndRoad);
    const glm::vec3 onWalk{-5.0f, kWalkTop, 3.5f};
    const glm::vec3 onRoad{5.0f, 0.0f, 0.0f};
    {
        NavMeshSurface& surface = Build();
        NavMeshPath path;
        ASSERT_TRUE(surface.Mesh().CalculatePath(onWalk, onRoad, NavAreas::kAllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
        engine.Destroy(surface.Owner());
        Frames(1);
    }
    Link({0.0f, kWalkTop, 2.6f}, {0.0f, 0.0f, 1.4f}, NavAreas::kWalkAndRoad);
    const NavMesh& mesh = Build().Mesh();
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath(onWalk, onRoad, NavAreas::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::distance(path.corners.front(), onWalk), 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(path.corners.back(), onRoad), 0.0f, 0.05f);
    // Through the link's two ends.
    bool viaLink = false;
    for (const glm::vec3& corner : path.corners) {
        viaLink = viaLink || glm::distance(corner, glm::vec3(0.0f, 0.0f, 1.4f)) < 0.3f;
    }
    EXPECT_TRUE(viaLink);

    // The pedestrians' areas reach the link but not the road beyond it: their mesh has no point
    // there to go to.
    EXPECT_FALSE(mesh.CalculatePath(onWalk, onRoad, walkAndCross, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // And nothing at all starts off the mesh.
    EXPECT_FALSE(mesh.CalculatePath({50.0f, 0.0f, 50.0f}, onRoad, NavAreas::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshQueries, ARaycastStopsAtTheEdgeOfItsAreasAndPassesOpenGround) {
    Street();
    const NavMesh& mesh = Build().Mesh();
    const std::uint32_t walk = NavAreas::Bit(NavAreas::kSideWalk);
    NavMeshHit hit;
    // Along the sidewalk: clear.
    EXPECT_FALSE(mesh.Raycast({-5.0f, kWalkTop, 3.5f}, {5.0f, kWalkTop, 3.5f}, walk, hit));
    EXPECT_NEAR(hit.position.x, 5.0f, 0.01f);
    // Towards the road: blocked at the kerb, facing back.
    ASSERT_TRUE(mesh.Raycast({0.0f, kWalkTop, 3.5f}, {0.0f, kWalkTop, -1.0f}, walk, hit));
    EXPECT_NEAR(hit.position.z, 2.6f, 0.3f);
    EXPECT_GT(hit.normal.z, 0.9f);
}

TEST_F(NavMeshQueries, ATileBuiltAgainSeesAWallAddedOnIt) {
    Street();
    NavMeshSurface& surface = Build();
    const glm::vec3 from{-5.0f, kWalkTop, 3.5f};
    const glm::vec3 to{5.0f, kWalkTop, 3.5f};
    const std::uint32_t walk = NavAreas::Bit(NavAreas::kSideWalk);
    NavMeshPath path;
    ASSERT_TRUE(surface.Mesh().CalculatePath(from, to, walk, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    // A wall across the whole sidewalk cuts it in two.
    Box("Wall", {0.0f, 1.0f, 3.5f}, {0.5f, 2.0f, 3.2f});
    surface.RebuildTilesIn({-0.5f, 0.0f, 1.5f}, {0.5f, 2.0f, 5.5f});
    ASSERT_TRUE(surface.Mesh().CalculatePath(from, to, walk, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 0.0f);
}

}  // namespace
}  // namespace engine::test
