#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/frame/SingletonManager.h"
#include "game/npc/AISpawner.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using CityNavigationTest = ContentFixture;

constexpr std::uint32_t kWalkMask =
    1u << engine::NavAreas::kSideWalk | 1u << engine::NavAreas::kWalkAndRoad;

// Every walk and crossing is in the mesh with its area, and the crossings' kerb links join the
// sidewalks on both sides of a street for pedestrians, who have no way over the road itself.
TEST_F(CityNavigationTest, SidewalksJoinAcrossTheStreetsOnlyOverTheCrossings) {
    engine_.Scenes().LoadSceneNow("GamePlay");
    engine::NavMeshSurface* surface = engine::NavMeshSurface::Find(engine_);
    ASSERT_NE(surface, nullptr);
    const engine::NavMesh& mesh = surface->Mesh();
    ASSERT_TRUE(mesh.IsBuilt());
    const game::SingletonManager* registry = game::SingletonManager::Instance.Get();
    ASSERT_TRUE(registry && registry->aiSpawner && registry->aiManager);

    const struct {
        glm::vec3 at;
        int area;
    } places[] = {{{-40.0f, 0.2f, 5.5f}, engine::NavAreas::kSideWalk},
                  {{-64.5f, 0.1f, 0.0f}, engine::NavAreas::kWalkAndRoad},
                  {{-40.0f, 0.1f, 0.0f}, engine::NavAreas::kRoad},
                  {{-100.0f, 0.1f, 40.0f}, engine::NavAreas::kWalkable}};
    for (const auto& place : places) {
        engine::NavMeshHit hit;
        ASSERT_TRUE(mesh.SamplePosition(place.at, 0.5f, engine::NavAreas::kAllAreas, hit))
            << place.at.x << ", " << place.at.z;
        EXPECT_EQ(hit.area, place.area)
            << place.at.x << ", " << place.at.z << " found at " << hit.position.x << ", "
            << hit.position.y << ", " << hit.position.z;
    }

    // From the south sidewalk of the main street to the north one, over the crossing beside the
    // west junction.
    engine::NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({-64.5f, 0.2f, 5.5f}, {-64.5f, 0.2f, -5.5f}, kWalkMask, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    // Along the middle of the block there is no crossing: the way round is longer than a
    // path's reach, or runs over a crossing.
    ASSERT_TRUE(mesh.CalculatePath({-40.0f, 0.2f, 5.5f}, {-40.0f, 0.2f, -5.5f}, kWalkMask, path));
    for (const glm::vec3& corner : path.corners) {
        EXPECT_FALSE(std::abs(corner.z) < 3.5f && std::abs(corner.x + 40.0f) < 10.0f)
            << "over the road at " << corner.x << ", " << corner.z;
    }
}

// The game starts on the bake the build made of the City, and that bake is, byte for byte, the
// mesh the scene itself builds.
TEST_F(CityNavigationTest, TheCityLoadsTheBakeOfTheMeshItsSceneBuilds) {
    engine::LogCapture log;
    engine_.Scenes().LoadSceneNow("GamePlay");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "loaded from navmesh/City.navmesh"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "navigation mesh is built"));
    const engine::NavMeshSurface* surface = engine::NavMeshSurface::Find(engine_);
    ASSERT_NE(surface, nullptr);

    engine::NavMesh built;
    ASSERT_TRUE(built.Build(engine::NavMeshSurface::CollectSource(engine_.Scenes().ActiveScene(),
                                                                  surface->sourceRoot.Get()),
                            surface->settings));
    EXPECT_EQ(surface->Mesh().PolygonCount(), built.PolygonCount());
    EXPECT_TRUE(surface->Mesh().Bake().Serialise() == built.Bake().Serialise());
    engine::NavMeshPath fromBake;
    engine::NavMeshPath fromBuild;
    const glm::vec3 from{-64.5f, 0.2f, 5.5f};
    const glm::vec3 to{40.0f, 0.2f, -5.5f};
    ASSERT_TRUE(surface->Mesh().CalculatePath(from, to, kWalkMask, fromBake));
    ASSERT_TRUE(built.CalculatePath(from, to, kWalkMask, fromBuild));
    EXPECT_EQ(fromBake.corners, fromBuild.corners);
}

}  // namespace
}  // namespace content::test
