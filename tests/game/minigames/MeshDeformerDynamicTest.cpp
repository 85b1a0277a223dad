#include "game/minigames/MeshDeformerDynamic.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "tests/game/minigames/TerrainFixture.h"

namespace game::test {
namespace {

// A 10 x 10 sheet of unit cells under a camera looking straight down at its middle vertex.
class MeshDeformerDynamicTest : public TerrainFixture<MeshDeformerDynamic> {
protected:
    void SetUp() override {
        Start();
        ASSERT_EQ(editor->vertices.size(), 121u);
    }
    // The height of the vertex at (x, z).
    [[nodiscard]] float HeightAt(int x, int z) const {
        return editor->vertices[static_cast<std::size_t>(z * 11 + x)].y;
    }
    const glm::vec3 middle{5.0f, 0.0f, 5.0f};
};

TEST_F(MeshDeformerDynamicTest, TheSheetIsAGridOfUnitCellsNamedDynamicMesh) {
    EXPECT_EQ(editor->meshObject->Name(), "DynamicMesh");
    EXPECT_EQ(editor->triangles.size(), 10u * 10u * 6u);
    EXPECT_EQ(editor->vertices[12], glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(editor->vertices.back(), glm::vec3(10.0f, 0.0f, 10.0f));
}

TEST_F(MeshDeformerDynamicTest, TheDentIsAnEllipseOneAndAHalfRadiiAlongXAndFourFifthsAlongZ) {
    editor->deformRadius = 2.0f;  // 3 units either way along x, 1.6 along z
    const float strength = editor->deformStrength;
    ASSERT_TRUE(editor->Deform(middle));
    const auto drop = [&](float a) {
        return (1.0f - a * a) * std::cos(a * glm::half_pi<float>()) * strength;
    };
    const struct {
        int x, z;
        float depth;
    } cases[] = {
        {5, 5, strength},           // the middle sinks the full strength
        {7, 5, drop(2.0f / 3.0f)},  // along x
        {3, 5, drop(2.0f / 3.0f)},
        {8, 5, 0.0f},  // exactly on the rim along x
        {5, 6, drop(1.0f / 1.6f)},
        {5, 7, 0.0f},  // outside along z, though well inside along x
        {7, 6, drop(std::sqrt(4.0f / 9.0f + 1.0f / 2.56f))},
        {7, 7, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(HeightAt(c.x, c.z), -c.depth, 1e-6f) << c.x << ", " << c.z;
    EXPECT_NEAR(editor->mesh->GetBounds().Min().y, -strength, 1e-6f);
    EXPECT_EQ(editor->meshCollider->Vertices(), editor->vertices);
}

TEST_F(MeshDeformerDynamicTest, APressThatReachesNoVertexChangesNothing) {
    const auto version = editor->mesh->Version();
    EXPECT_FALSE(editor->Deform({30.0f, 0.0f, 30.0f}));
    editor->deformRadius = 0.0f;
    EXPECT_FALSE(editor->Deform(middle));
    EXPECT_EQ(editor->mesh->Version(), version);
    EXPECT_EQ(HeightAt(5, 5), 0.0f);
}

TEST_F(MeshDeformerDynamicTest, HoldingThePointerStillDeepensTheDentEveryFrameWhateverItsLength) {
    PointAt(middle);
    pointer.SetDown(true);
    const float strength = editor->deformStrength;
    const float deltas[] = {kDelta, 0.5f, kDelta, 0.01f};
    float expected = 0.0f;
    for (const float delta : deltas) {
        Frames(1, delta);
        expected -= strength;
        EXPECT_NEAR(HeightAt(5, 5), expected, 1e-4f) << "a frame of " << delta << " s";
    }
    // The lighting follows: the sides of the dent lean towards its middle.
    const glm::vec3 side = editor->mesh->Normals()[5 * 11 + 4];
    EXPECT_GT(side.x, 0.0f);
    EXPECT_GT(side.y, 0.0f);

    pointer.SetDown(false);
    Frames(2);
    EXPECT_NEAR(HeightAt(5, 5), expected, 1e-4f) << "released, it stays as it is";
}

TEST_F(MeshDeformerDynamicTest, APointerOffTheSheetDentsNothing) {
    PointAt({40.0f, 0.0f, 5.0f});
    pointer.SetDown(true);
    Frames(3);
    for (const glm::vec3& vertex : editor->vertices) ASSERT_EQ(vertex.y, 0.0f);
}

}  // namespace
}  // namespace game::test
