/*
 * Checks a diggable terrain component by running it on a real engine and reading back its public
 * vertex and triangle lists. The fixture's first frame builds the grid, so terrainSize and
 * meshDetail have to be set before it runs, while holeRadius can change between digs. Holes are
 * made either by calling Dig directly, which isolates the geometry, or by pointer clicks, which
 * also go through the camera and the collider. After a change the lists are compared with the
 * render mesh and the collider, since the three have to agree.
 */
#include "game/minigames/DiggingMaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/minigames/TerrainFixture.h"

namespace game::test {
namespace {

using DiggingMasterTest = TerrainFixture<DiggingMaster>;

// The corners of every triangle, as positions.
std::vector<std::vector<glm::vec3>> Corners(const DiggingMaster& digging) {
    // The bound is written t + 2 < size rather than t < size - 2 because size() is unsigned and
    // would wrap around on an empty list.
    std::vector<std::vector<glm::vec3>> corners;
    for (std::size_t t = 0; t + 2 < digging.triangles.size(); t += 3) {
        corners.push_back({digging.vertices[digging.triangles[t]],
                           digging.vertices[digging.triangles[t + 1]],
                           digging.vertices[digging.triangles[t + 2]]});
    }
    return corners;
}

// The tolerance lets points reached by stepping towards a hole's middle match despite rounding. An
// empty list contains nothing.
bool Contains(const std::vector<glm::vec3>& points, const glm::vec3& point) {
    return std::any_of(points.begin(), points.end(),
                       [&](const glm::vec3& each) { return glm::length(each - point) < 1e-5f; });
}

TEST_F(DiggingMasterTest, TheGridHasTerrainSizeTimesDetailCellsWithHalvesRoundedToEven) {
    // The halves are the telling cases: 10 x 1.25 = 12.5 gives 12 and 5 x 0.5 = 2.5 gives 2, where
    // rounding up would give 13 and 3. 13.5 and 1.5 go up to 14 and 2, which truncation would
    // miss.
    const struct {
        float terrainSize;
        float meshDetail;
        int cells;
    } cases[] = {{10.0f, 1.0f, 10}, {10.0f, 1.25f, 12}, {10.0f, 1.35f, 14},
                 {5.0f, 0.5f, 2},   {3.0f, 0.5f, 2},    {4.0f, 2.0f, 8}};
    for (const auto& c : cases) {
        // Each case gets a component of its own, configured before its first frame, because that
        // frame is the one that builds the grid.
        DiggingMaster& digging =
            engine.Scenes().ActiveScene().CreateObject("Grid").AddComponent<DiggingMaster>();
        digging.terrainSize = c.terrainSize;
        digging.meshDetail = c.meshDetail;
        Frames(1);
        // A row of n cells has n + 1 vertices: 10 cells make 11 x 11 = 121 vertices and 10 x 10 x
        // 6 = 600 indices.
        const auto side = static_cast<std::size_t>(c.cells + 1);
        SCOPED_TRACE(testing::Message() << c.terrainSize << " x " << c.meshDetail);
        EXPECT_EQ(digging.CellsPerSide(), c.cells);
        // Fatal, because the lines below index into the list and take its last element.
        ASSERT_EQ(digging.vertices.size(), side * side);
        EXPECT_EQ(digging.triangles.size(), static_cast<std::size_t>(c.cells * c.cells * 6));
        // Row by row from the origin, 1 / meshDetail apart.
        const float far = static_cast<float>(c.cells) / c.meshDetail;
        EXPECT_EQ(digging.vertices[1], glm::vec3(1.0f / c.meshDetail, 0.0f, 0.0f));
        EXPECT_EQ(digging.vertices[side], glm::vec3(0.0f, 0.0f, 1.0f / c.meshDetail));
        // The spacing is kept exact and the edge gives way: 12 cells at 1.25 per unit end at 9.6,
        // short of the terrain size of 10.
        EXPECT_EQ(digging.vertices.back(), glm::vec3(far, 0.0f, far));
        EXPECT_EQ(digging.mesh->VertexCount(), digging.vertices.size());
        EXPECT_EQ(digging.meshCollider->Indices(), digging.triangles);
    }
}

TEST_F(DiggingMasterTest, SetUpBuildsTheTerrainObjectWithAnUpFacingLitMesh) {
    Start();
    ASSERT_TRUE(editor->meshObject);
    EXPECT_EQ(editor->meshObject->Name(), "TerrainMesh");
    EXPECT_EQ(editor->meshObject->GetTransform().Position(), glm::vec3(0.0f));
    // The fixture only tags its camera and never assigns this field, so the component has to fill
    // it in itself.
    EXPECT_EQ(editor->mainCamera.Get(), camera);
    const auto* renderer = editor->meshObject->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->material);
    EXPECT_EQ(renderer->mesh, editor->mesh);
    EXPECT_FALSE(renderer->material->unlit);
    EXPECT_EQ(editor->mesh->Normals().front(), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(editor->mesh->GetBounds().Max(), glm::vec3(10.0f, 0.0f, 10.0f));
}

TEST_F(DiggingMasterTest, AGridOfNoCellsIsRefusedWithAWarning) {
    editor->meshDetail = 0.0f;
    // Capturing begins before the first frame, as that is when the grid is refused.
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(editor->vertices.empty());
    EXPECT_TRUE(editor->triangles.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    ClickAt({5.0f, 0.0f, 5.0f});  // nothing to hit, nothing breaks
    EXPECT_TRUE(editor->vertices.empty());
}

// A 4 x 4 grid of unit cells dug at its middle vertex (2, 2).
class DigAtTheMiddle : public DiggingMasterTest {
protected:
    // Four units at the default detail of one cell per unit give 5 x 5 vertices. A fatal failure
    // here makes GoogleTest skip the test body, so no test digs in a grid of another size.
    void SetUp() override {
        editor->terrainSize = 4.0f;
        Start();
        ASSERT_EQ(editor->vertices.size(), 25u);
    }
    const glm::vec3 middle{2.0f, 0.0f, 2.0f};
};

TEST_F(DigAtTheMiddle, AVertexExactlyOneRadiusAwayStays) {
    ASSERT_TRUE(editor->Dig(middle));
    // Only the middle vertex goes, and the six triangles around it.
    EXPECT_EQ(editor->vertices.size(), 24u);
    // The whole grid has 4 x 4 x 2 = 32 triangles. All cells are split along the same direction,
    // so an inner vertex touches six of them, not eight.
    EXPECT_EQ(editor->triangles.size(), 26u * 3u);
    EXPECT_FALSE(Contains(editor->vertices, middle));
    // These lie exactly one unit from the middle, so the comparison with the radius has to be
    // strict for them to stay.
    for (const glm::vec3 neighbour : {glm::vec3(1, 0, 2), glm::vec3(3, 0, 2), glm::vec3(2, 0, 1)})
        EXPECT_TRUE(Contains(editor->vertices, neighbour));
}

TEST_F(DigAtTheMiddle, OnlyTrianglesWithAllCornersOutsideTheRadiusSurvive) {
    // 1.5 falls between the diagonal neighbours, at about 1.414, and the next vertices out, at 2,
    // so exactly nine vertices are inside.
    editor->holeRadius = 1.5f;
    ASSERT_TRUE(editor->Dig(middle));
    // The 3 x 3 vertices around the middle go; of the cells, only the far halves of the two
    // corner cells that their diagonals cut away from the hole are left.
    const auto corners = Corners(*editor);
    // The other two corner cells are split by a diagonal that ends on a removed vertex, (3, 1) or
    // (1, 3), so both of their triangles go.
    ASSERT_EQ(corners.size(), 2u);
    // Corner order counts here: the edges (0, 0, 1) and (1, 0, 0) have the cross product (0, 1,
    // 0), so the triangle still faces up after its indices were renumbered.
    EXPECT_EQ(corners[0], (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}));
    EXPECT_EQ(corners[1], (std::vector<glm::vec3>{{4, 0, 3}, {3, 0, 4}, {4, 0, 4}}));
    for (const auto& triangle : corners) {
        for (const glm::vec3& corner : triangle)
            EXPECT_GE(std::hypot(corner.x - middle.x, corner.z - middle.z), editor->holeRadius);
    }
    // The four diagonal neighbours lie on the rim (from 1.2 out): each leaves four points
    // stepping towards the middle, on no triangle. The 16 vertices outside stay.
    EXPECT_EQ(editor->vertices.size(), 16u + 4u * 4u);
    // Each step covers a quarter of the way from the old vertex to the middle, starting with the
    // vertex itself: 1, 1.25, 1.5, 1.75. The last point listed is the first step from the opposite
    // neighbour at (3, 3).
    for (const glm::vec3 point :
         {glm::vec3(1.0f, 0.0f, 1.0f), glm::vec3(1.25f, 0.0f, 1.25f), glm::vec3(1.5f, 0.0f, 1.5f),
          glm::vec3(1.75f, 0.0f, 1.75f), glm::vec3(2.75f, 0.0f, 2.75f)})
        EXPECT_TRUE(Contains(editor->vertices, point)) << point.x << ", " << point.z;
    EXPECT_FALSE(Contains(editor->vertices, {1.0f, 0.0f, 2.0f})) << "inside the rim";
    EXPECT_EQ(editor->mesh->TriangleCount(), 2u);
    EXPECT_EQ(editor->mesh->Problem(), "");
    EXPECT_EQ(editor->meshCollider->Indices(), editor->triangles);
}

TEST_F(DigAtTheMiddle, ADigThatReachesNoVertexChangesNothing) {
    const auto version = editor->mesh->Version();
    // The dig is aimed at the centre of a cell, about 0.707 from its four corners, so a radius of
    // 0.2 reaches none. An unchanged version shows that the mesh was not uploaded again.
    editor->holeRadius = 0.2f;
    EXPECT_FALSE(editor->Dig({2.5f, 0.0f, 2.5f}));
    EXPECT_EQ(editor->vertices.size(), 25u);
    EXPECT_EQ(editor->triangles.size(), 32u * 3u);
    EXPECT_EQ(editor->mesh->Version(), version);
}

TEST_F(DiggingMasterTest, AClickDigsWhereItLandsAndASecondOneThereFallsThroughTheHole) {
    // Quarter-unit cells put many vertices inside the hole, so the click opens a gap wide enough
    // for a ray.
    editor->meshDetail = 4.0f;
    Start();
    const std::size_t whole = editor->triangles.size();
    const glm::vec3 spot{3.0f, 0.0f, 6.0f};
    ClickAt(spot);
    ASSERT_LT(editor->triangles.size(), whole);
    for (const auto& triangle : Corners(*editor)) {
        for (const glm::vec3& corner : triangle)
            ASSERT_GE(std::hypot(corner.x - spot.x, corner.z - spot.z), editor->holeRadius);
    }
    // The collider has the hole too: the ray through it finds nothing.
    engine::RaycastHit hit;
    EXPECT_FALSE(physics.Raycast(spot + glm::vec3(0, 5, 0), {0, -1, 0}, 10.0f, hit));
    // The same ray two units to the side still hits, so the miss above comes from the hole and not
    // from a lost collider.
    EXPECT_TRUE(physics.Raycast(spot + glm::vec3(2, 5, 0), {0, -1, 0}, 10.0f, hit));

    // These are copies, so the second click can be compared element by element and not just by
    // count.
    const std::vector<glm::vec3> vertices = editor->vertices;
    const std::vector<std::uint32_t> triangles = editor->triangles;
    ClickAt(spot);
    EXPECT_EQ(editor->vertices, vertices);
    EXPECT_EQ(editor->triangles, triangles);

    // Holding the button down digs once; the next press digs again.
    PointAt({7.0f, 0.0f, 3.0f});
    pointer.SetDown(true);
    Frames(1);
    const std::size_t afterPress = editor->triangles.size();
    EXPECT_LT(afterPress, triangles.size());
    // The pointer moves to ground that is still whole, so an unchanged count can only mean that
    // holding does not dig. Over the old hole it would prove nothing.
    PointAt({7.0f, 0.0f, 8.0f});
    Frames(3);
    EXPECT_EQ(editor->triangles.size(), afterPress);
}

}  // namespace
}  // namespace game::test
