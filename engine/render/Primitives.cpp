/*
 * Builds simple meshes from formulas. Sphere, cylinder, capsule and cone each describe half of
 * their cross-section as a list of profile points, which Lathe spins around Y into rows of
 * vertices and joins with triangles; AddArc supplies the round stretches. Box and Plane lay out
 * their own corners instead. Winding is made to agree with the normals throughout, so fronts face
 * outwards, and counts too small to give a shape are raised first.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// One point of a profile that is spun around the Y axis: its distance from the axis, its height
// and its normal in the (distance, height) plane.
struct ProfilePoint {
    // A sharp rim is written as two points with equal radius and y but different normals, since a
    // vertex can hold one normal.
    float radius;
    float y;
    glm::vec2 normal;
};

// Spins `profile` (top to bottom) around Y. Neighbouring points at the same place (a rim where
// the normal changes) make no faces; faces that collapse at the axis are left out.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments, const glm::vec4& color) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> triangles;
    // One column more than there are segments: the last repeats the first position, so u can end
    // at 1 there while it starts at 0. Without it the last segment would run the texture backwards
    // to 0.
    const int columns = segments + 1;
    const auto rows = static_cast<int>(profile.size());
    for (int k = 0; k < rows; ++k) {
        const ProfilePoint& p = profile[static_cast<std::size_t>(k)];
        // The profile may give normals of any length except zero, which cannot be normalized.
        const glm::vec2 n = glm::normalize(p.normal);
        for (int s = 0; s < columns; ++s) {
            const float angle =
                glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(angle), sn = std::sin(angle);
            vertices.push_back({p.radius * c, p.y, p.radius * sn});
            normals.push_back(glm::normalize(glm::vec3(n.x * c, n.y, n.x * sn)));
            // v falls from 1 in the top row to 0 in the bottom one by row number, not by distance.
            // A cylinder's six rows get 1, 0.8, 0.6, 0.4, 0.2 and 0, so its side spans 0.6 to 0.4.
            // The division needs at least two rows.
            uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                           1.0f - static_cast<float>(k) / static_cast<float>(rows - 1)});
        }
    }
    const auto index = [columns](int k, int s) {
        return static_cast<std::uint32_t>(k * columns + s);
    };
    // Takes its indices by value, so b and c can be swapped here to flip the winding without
    // touching the caller's.
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        const float scale =
            glm::length(vertices[b] - vertices[a]) * glm::length(vertices[c] - vertices[a]);
        // The cross product's length over the product of the edge lengths is the sine of the
        // corner's angle, so this drops slivers by shape and not by size: a tiny mesh keeps its
        // faces. An edge of length zero gives 0 <= 0 and is dropped too.
        if (glm::length(face) <= 1e-6f * scale) return;
        // Keep the front on the side the vertex normals point to.
        if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    for (int k = 0; k + 1 < rows; ++k) {
        const ProfilePoint& top = profile[static_cast<std::size_t>(k)];
        const ProfilePoint& bottom = profile[static_cast<std::size_t>(k + 1)];
        if (top.radius == bottom.radius && top.y == bottom.y) continue;
        // Each cell is a quad of two triangles. Where one row lies on the axis, one of the two
        // collapses and addTriangle drops it: 24 segments and 12 rings give 576 triangles less 24
        // at each pole, 528.
        for (int s = 0; s < segments; ++s) {
            addTriangle(index(k, s), index(k + 1, s), index(k + 1, s + 1));
            addTriangle(index(k, s), index(k + 1, s + 1), index(k, s + 1));
        }
    }
    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    // The colour goes on after the vertices that are to receive it.
    mesh.SetColor(color);
    return mesh;
}

// Points of a sphere's arc from polar angle `from` to `to` (0 is the top), raised by `lift`.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float from, float to, int steps,
            float lift) {
    // Both ends are included, so `steps` bands take steps + 1 points. `steps` must be at least 1,
    // which the callers see to.
    for (int i = 0; i <= steps; ++i) {
        const float theta = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        // sin(pi) is not quite 0 in floats; the poles must sit on the axis exactly.
        float r = std::sin(theta);
        if (std::abs(r) < 1e-6f) r = 0.0f;
        const float y = std::cos(theta);
        // The lift moves the point but not its normal, which still points away from the arc's own
        // centre.
        profile.push_back({radius * r, radius * y + lift, {r, y}});
    }
}

}  // namespace

Mesh Primitives::Box(const glm::vec3& size, const glm::vec4& color) {
    struct Face {
        glm::vec3 normal, u, v;  // cross(u, v) == normal, so the corners below wind to the front
    };
    static constexpr Face kFaces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    // Corners are worked out on a cube from -1 to 1 and scaled per axis: for size (2, 4, 6) the +X
    // face's first corner (1, -1, 1) becomes (1, -2, 3).
    const glm::vec3 half = size * 0.5f;
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> triangles;
    for (const Face& face : kFaces) {
        // The face's first vertex, which its two triangles count from: the third face has base 8
        // and uses 8, 9, 10 and 8, 10, 11.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& corner : corners) {
            vertices.push_back((face.normal + face.u * corner.x + face.v * corner.y) * half);
            normals.push_back(face.normal);
            uvs.push_back((corner + 1.0f) * 0.5f);
        }
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Mesh mesh;
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetColor(color);
    return mesh;
}

Mesh Primitives::Plane(const glm::vec2& size, int segments, const glm::vec4& color) {
    // Zero cells would divide by zero below.
    segments = std::max(segments, 1);
    const int n = segments;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            // One fraction serves as both place and uv: u grows along +x and v along +z.
            const glm::vec2 t{static_cast<float>(j) / static_cast<float>(n),
                              static_cast<float>(i) / static_cast<float>(n)};
            vertices.push_back({(t.x - 0.5f) * size.x, 0.0f, (t.y - 0.5f) * size.y});
            uvs.push_back(t);
        }
    }
    // Rows run along +z; (v, v + n + 1, v + 1) winds to the upper side.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Neighbouring cells share vertices, n + 1 to a row. With n = 2, the cell at i = 1, j
            // = 0 starts at v = 3 and gives 3, 6, 4 and 4, 6, 7.
            const auto v = static_cast<std::uint32_t>(i * (n + 1) + j);
            const auto row = static_cast<std::uint32_t>(n + 1);
            triangles.insert(triangles.end(), {v, v + row, v + 1, v + 1, v + row, v + row + 1});
        }
    }
    Mesh mesh;
    // Read before the vertices are moved away, since the normals need the count afterwards.
    const std::size_t count = vertices.size();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::vector<glm::vec3>(count, glm::vec3(0.0f, 1.0f, 0.0f)));
    mesh.SetUvs(std::move(uvs));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetColor(color);
    return mesh;
}

Mesh Primitives::Sphere(float radius, int segments, int rings, const glm::vec4& color) {
    std::vector<ProfilePoint> profile;
    // With a single ring both rows would be poles and no face would be left, so there are at least
    // two.
    AddArc(profile, radius, 0.0f, glm::pi<float>(), std::max(rings, 2), 0.0f);
    return Lathe(profile, segments, color);
}

Mesh Primitives::Cylinder(float radius, float height, int segments, const glm::vec4& color) {
    const float h = height * 0.5f;
    return Lathe({{0.0f, h, {0, 1}},
                  {radius, h, {0, 1}},
                  {radius, h, {1, 0}},
                  {radius, -h, {1, 0}},
                  {radius, -h, {0, -1}},
                  {0.0f, -h, {0, -1}}},
                 segments, color);
}

Mesh Primitives::Capsule(float radius, float height, int segments, int rings,
                         const glm::vec4& color) {
    // Distance from the middle to each half sphere's centre: radius 0.5 and height 2 give 0.5,
    // with tips at +1 and -1. A height below the diameter gives 0 and so a plain sphere.
    const float lift = std::max(height * 0.5f - radius, 0.0f);
    const int half = std::max(rings / 2, 1);
    std::vector<ProfilePoint> profile;
    AddArc(profile, radius, 0.0f, glm::half_pi<float>(), half, lift);
    // The straight side is not listed: Lathe makes it by joining the last row of the upper arc to
    // the first row of this one.
    AddArc(profile, radius, glm::half_pi<float>(), glm::pi<float>(), half, -lift);
    return Lathe(profile, segments, color);
}

Mesh Primitives::Cone(float radius, float height, int segments, const glm::vec4& color) {
    const float h = height * 0.5f;
    // The slope runs along (radius, -height), and its dot product with (height, radius) is 0.
    // Lathe brings it to unit length.
    const glm::vec2 side{height, radius};  // perpendicular to the slope
    return Lathe({{0.0f, h, side}, {radius, -h, side}, {radius, -h, {0, -1}}, {0.0f, -h, {0, -1}}},
                 segments, color);
}

}  // namespace engine
