/*
 * Checks the test for whether a mesh is a closed surface whose triangles all face outward. Small
 * helpers damage or combine primitive meshes, and a table pairs each result with the expected
 * answer. A last test covers the instance method, which must notice that a mesh has changed since
 * it was asked before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ClosedMeshes.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

// Works on a copy, so the caller's mesh stays whole. Dropping three indices leaves a hole with
// three open edges; the mesh must have at least one triangle, or the size would wrap round.
Mesh WithoutLastTriangle(Mesh mesh) {
    std::vector<std::uint32_t> triangles = mesh.Triangles();
    triangles.resize(triangles.size() - 3);
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

// Swapping two corners reverses a triangle's winding and so the side it faces: 0, 1, 2 becomes 0,
// 2, 1. The surface stays closed.
Mesh TurnedInsideOut(Mesh mesh) {
    std::vector<std::uint32_t> triangles = mesh.Triangles();
    for (std::size_t t = 0; t < triangles.size(); t += 3)
        std::swap(triangles[t + 1], triangles[t + 2]);
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

// The boxes cut through each other without sharing vertices, so each is a closed shell of its own.
Mesh TwoBoxes() {
    Mesh mesh = Primitives::Box();
    mesh.Append(Primitives::Box({0.5f, 2.0f, 0.5f}),
                glm::rotate(glm::translate(glm::mat4(1.0f), {0.3f, 0.4f, 0.0f}), 0.7f,
                            glm::vec3(0.0f, 1.0f, 0.0f)));
    return mesh;
}

// A box with a box-shaped room cut out of it: closed, but its inner shell faces in.
Mesh Hollow() {
    Mesh mesh = Primitives::Box(glm::vec3(4.0f));
    mesh.Append(TurnedInsideOut(Primitives::Box(glm::vec3(2.0f))));
    return mesh;
}

TEST(ClosedMeshesTest, OnlyOutwardFacingClosedSurfacesCount) {
    struct Case {
        std::string what;
        Mesh mesh;
        bool closed;
    };
    const std::vector<Case> cases{
        {"a box", Primitives::Box(), true},
        {"a cylinder", Primitives::Cylinder(), true},
        {"a sphere", Primitives::Sphere(), true},
        {"two boxes run into each other", TwoBoxes(), true},
        {"a box with a face missing a triangle", WithoutLastTriangle(Primitives::Box()), false},
        {"a plane", Primitives::Plane(), false},
        {"a box facing in", TurnedInsideOut(Primitives::Box()), false},
        {"a room inside a box", Hollow(), false},
        {"nothing", Mesh(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClosedMeshes::Closed(c.mesh), c.closed) << c.what;
    }
}

TEST(ClosedMeshesTest, AChangedMeshIsLookedAtAgain) {
    ClosedMeshes closed;
    Mesh box = Primitives::Box();
    EXPECT_TRUE(closed.IsClosed(box, 1));
    // The second argument moves from 1 to 2 with the change, and the earlier answer may not be
    // given again.
    box.SetTriangles(WithoutLastTriangle(box).Triangles());
    EXPECT_FALSE(closed.IsClosed(box, 2));
}

}  // namespace
}  // namespace engine
