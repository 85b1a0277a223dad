/*
 * Checks the geometry of generated and assembled meshes: element counts, closed surfaces, winding,
 * normals and bounds. The front of a triangle is given by the cross product of its edges, and the
 * tests compare that direction with the stored normals, so a flipped triangle or a flipped normal
 * fails. A helper welds vertices by position first, because shapes repeat vertices wherever
 * normals differ or a seam closes.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

// Each undirected edge, with the vertices welded by position, must be used by exactly two
// triangles running it in opposite directions: the surface is closed and consistently wound.
::testing::AssertionResult ClosedAndConsistent(const Mesh& mesh) {
    std::map<std::tuple<int, int, int>, int> welded;
    std::vector<int> id(mesh.VertexCount());
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        // Positions are rounded to 0.0001 units, so 0.5 becomes 5000 and copies that differ by
        // rounding error share a key.
        const glm::ivec3 key{glm::round(mesh.Vertices()[i] * 1e4f)};
        // emplace keeps an existing entry and returns it, so a repeated position gets its first
        // id; a new one gets the next number, starting from 0.
        id[i] = welded.emplace(std::make_tuple(key.x, key.y, key.z), welded.size()).first->second;
    }
    std::map<std::pair<int, int>, int> directed;
    const auto& t = mesh.Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            // The modulo closes the triangle: edges run 0 to 1, 1 to 2 and 2 to 0.
            const int a = id[t[i + e]], b = id[t[i + (e + 1) % 3]];
            // Two corners welded into one leave a triangle with no area.
            if (a == b) return ::testing::AssertionFailure() << "degenerate triangle " << i / 3;
            ++directed[{a, b}];
        }
    }
    for (const auto& [edge, count] : directed) {
        const auto reverse = directed.find({edge.second, edge.first});
        // Two triangles wound the same way would use one direction twice; a hole would leave the
        // reverse missing.
        if (count != 1 || reverse == directed.end() || reverse->second != 1) {
            return ::testing::AssertionFailure() << "edge " << edge.first << "-" << edge.second
                                                 << " used " << count << " times this way";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(MeshTest, PrimitivesAreClosedWithUnitNormalsFacingOut) {
    struct Case {
        const char* name;
        Mesh mesh;
        std::size_t vertices;
        std::size_t triangles;
        bool closed;
    };
    // The round shapes have one column more than their segments, as the seam is stored twice. The
    // sphere has 5 rows of 9, so 45 vertices, and 8 * 4 * 2 = 64 triangles less 8 at each pole, so
    // 48. The plane has 2 x 2 cells, which need 3 x 3 vertices and 8 triangles.
    const Case cases[] = {
        {"box", Primitives::Box({2.0f, 1.0f, 3.0f}), 24, 12, true},
        {"plane", Primitives::Plane({4.0f, 4.0f}, 2), 9, 8, false},
        // 8 segments, 4 rings: the poles lose one triangle of each quad.
        {"sphere", Primitives::Sphere(1.0f, 8, 4), 5 * 9, 8 * 4 * 2 - 16, true},
        {"cylinder", Primitives::Cylinder(0.5f, 2.0f, 8), 6 * 9, 8 + 16 + 8, true},
        {"capsule", Primitives::Capsule(0.5f, 3.0f, 8, 4), 6 * 9, 8 * 5 * 2 - 16, true},
        {"cone", Primitives::Cone(0.5f, 1.0f, 8), 4 * 9, 8 + 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh.VertexCount(), c.vertices);
        EXPECT_EQ(c.mesh.TriangleCount(), c.triangles);
        EXPECT_TRUE(c.mesh.Problem().empty());
        // Asserted, not merely expected, because the loop below indexes the normals by vertex.
        ASSERT_EQ(c.mesh.Normals().size(), c.mesh.VertexCount());
        ASSERT_EQ(c.mesh.Colors().size(), c.mesh.VertexCount());
        for (const glm::vec3& n : c.mesh.Normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
        if (c.closed) {
            EXPECT_TRUE(ClosedAndConsistent(c.mesh));
        }
        // Every face's front (cross(b - a, c - a)) points away from the centre and agrees with
        // its vertex normals: these shapes are convex around the origin.
        const auto& v = c.mesh.Vertices();
        const auto& t = c.mesh.Triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const glm::vec3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // The open plane encloses nothing, so it has no outside to compare with.
            if (c.closed) {
                EXPECT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << i / 3;
            }
            EXPECT_GT(glm::dot(face, c.mesh.Normals()[t[i]]), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(MeshTest, BoundsFollowTheVertices) {
    const Mesh box = Primitives::Box({2.0f, 4.0f, 6.0f});
    EXPECT_EQ(box.GetBounds().center, glm::vec3(0.0f));
    // Extents are half sizes, so 2 x 4 x 6 gives 1, 2, 3.
    EXPECT_EQ(box.GetBounds().extents, glm::vec3(1.0f, 2.0f, 3.0f));
    const Bounds turned =
        box.GetBounds().Transformed(glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0, 1, 0}));
    // A quarter turn about y swaps the x and z extents, 1 and 3. The tolerance is needed because
    // the cosine of 90 degrees does not come out as exactly zero.
    EXPECT_NEAR(turned.extents.x, 3.0f, 1e-5f);
    EXPECT_NEAR(turned.extents.z, 1.0f, 1e-5f);
}

TEST(MeshTest, AppendCombinesPartsAndKeepsMirroredPartsOutsideOut) {
    Mesh model;
    // Moved up by half its height, the box spans y from 0 to 1.
    model.Append(Primitives::Box(glm::vec3(1.0f), {1, 0, 0, 1}),
                 glm::translate(glm::mat4(1.0f), {0.0f, 0.5f, 0.0f}));
    const std::uint64_t version = model.Version();
    // The negative y scale turns the cone upside down, between y 1 and 2. Mirroring also reverses
    // the winding, so Append has to swap it back for the fronts to face out.
    model.Append(Primitives::Cone(0.5f, 1.0f, 6, {0, 1, 0, 1}),
                 glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 1.5f, 0.0f}), {1, -1, 1}));
    EXPECT_GT(model.Version(), version);
    // The box has 24 vertices; the cone has 4 rows of 6 + 1.
    EXPECT_EQ(model.VertexCount(), 24u + 4u * 7u);
    EXPECT_TRUE(model.Problem().empty());
    EXPECT_EQ(model.Colors()[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(model.Colors().back(), glm::vec4(0, 1, 0, 1));
    EXPECT_NEAR(model.GetBounds().Min().y, 0.0f, 1e-5f);
    EXPECT_NEAR(model.GetBounds().Max().y, 2.0f, 1e-5f);
    // The flipped cone: its fronts still agree with its (mirrored) normals.
    const auto& v = model.Vertices();
    const auto& t = model.Triangles();
    // Skips the box, whose 12 triangles come first with 3 indices each.
    for (std::size_t i = 12 * 3; i < t.size(); i += 3) {
        const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(glm::dot(face, model.Normals()[t[i]]), 0.0f);
    }
}

TEST(MeshTest, RecalculatedNormalsOfAGridFaceUp) {
    // The digging grid's layout: rows along +z, triangles (v, v + n + 1, v + 1).
    const int n = 3;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) vertices.push_back({j, 0, i});
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Rows hold n + 1 vertices. With n = 3, row 1 and column 2 give v = 6, and the cell's
            // triangles are (6, 10, 7) and (7, 10, 11).
            const auto v = static_cast<std::uint32_t>(i * (n + 1) + j);
            triangles.insert(triangles.end(), {v, v + n + 1, v + 1, v + 1, v + n + 1, v + n + 2});
        }
    }
    Mesh grid;
    grid.SetVertices(vertices);
    grid.SetTriangles(triangles);
    // Called last because the normals are derived from both the vertices and the triangles.
    grid.RecalculateNormals();
    for (const glm::vec3& normal : grid.Normals()) EXPECT_EQ(normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(grid.GetBounds().Max(), glm::vec3(3, 0, 3));
}

TEST(MeshTest, ProblemNamesBadIndices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 3});
    // Three vertices allow indices 0 to 2; the message names the position in the list and the
    // value found there.
    EXPECT_NE(mesh.Problem().find("index 2 is 3"), std::string::npos) << mesh.Problem();
    mesh.SetTriangles({0, 1});
    // Two indices do not make a whole triangle.
    EXPECT_FALSE(mesh.Problem().empty());
    const Mesh copy = mesh;
    // A copy gets an id of its own, so two meshes with equal contents can still be told apart.
    EXPECT_NE(copy.Id(), mesh.Id());
}

}  // namespace
}  // namespace engine
