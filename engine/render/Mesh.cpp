/*
 * Holds and edits triangle meshes in memory as parallel vertex lists plus an index list. Setters
 * take lists of any length and in any order without checking them; Problem does the checking, and
 * GpuCache calls it before uploading. Bounds are recomputed whenever vertices are set or appended,
 * but setting vertices or triangles leaves the normals as they were.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include <fmt/format.h>

namespace engine {

namespace {

// Atomic, so meshes made on different threads still get distinct ids. Counting starts at 1.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

Mesh::Mesh() : id_(NextId()) {}

// A copy takes an id of its own, since GpuCache finds buffers by id and the two meshes may
// diverge. Assignment instead keeps the target's id and reports a change.
Mesh::Mesh(const Mesh& other)
    : id_(NextId()),
      vertices_(other.vertices_),
      normals_(other.normals_),
      colors_(other.colors_),
      uvs_(other.uvs_),
      triangles_(other.triangles_),
      bounds_(other.bounds_) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    colors_ = other.colors_;
    uvs_ = other.uvs_;
    triangles_ = other.triangles_;
    bounds_ = other.bounds_;
    Changed();
    return *this;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetUvs(std::vector<glm::vec2> uvs) {
    uvs_ = std::move(uvs);
    Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    Changed();
}

void Mesh::SetColor(const glm::vec4& color) {
    // Covers the vertices present now, so call it after SetVertices.
    colors_.assign(vertices_.size(), color);
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uvs_.clear();
    triangles_.clear();
    bounds_ = {};
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(vertices_.size(), glm::vec3(0.0f));
    const std::size_t count = vertices_.size();
    // Leftover indices that do not make a triangle are ignored: 7 indices give two triangles.
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Problem may not have been run yet, so a bad index must be skipped here before it reads
        // outside the lists.
        if (a >= count || b >= count || c >= count) continue;
        // The cross product's length is twice the area, so larger faces weigh more.
        const glm::vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        // Vertices that no face uses, or whose faces cancel out, would otherwise divide by zero;
        // they point up instead.
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    normals_ = std::move(normals);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, as starting from zero would pull the origin into each box.
    // Vertices at x 2 and 6 give centre 4 and extent 2.
    glm::vec3 min = vertices_.front(), max = vertices_.front();
    for (const glm::vec3& v : vertices_) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    bounds_ = Bounds::FromMinMax(min, max);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const std::size_t base = vertices_.size();
    const std::size_t added = other.vertices_.size();
    // Fill the lists that are short so attribute i keeps belonging to vertex i.
    normals_.resize(base, glm::vec3(0.0f, 1.0f, 0.0f));
    colors_.resize(base, glm::vec4(1.0f));
    uvs_.resize(base, glm::vec2(0.0f));
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // the direction (1, 1, 0) into (0.5, 1, 0), which is then normalised.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < added; ++i) {
        vertices_.push_back(glm::vec3(transform * glm::vec4(other.vertices_[i], 1.0f)));
        const glm::vec3 n =
            i < other.normals_.size() ? other.normals_[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 moved = normalMatrix * n;
        const float length = glm::length(moved);
        normals_.push_back(length > 0.0f ? moved / length : n);
        colors_.push_back(i < other.colors_.size() ? other.colors_[i] : glm::vec4(1.0f));
        uvs_.push_back(i < other.uvs_.size() ? other.uvs_[i] : glm::vec2(0.0f));
    }
    // A mirroring transform turns triangles inside out; swap two corners to keep fronts outside.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t t = 0; t + 2 < other.triangles_.size(); t += 3) {
        // The other mesh's indices count from its own first vertex, so they move up by the old
        // vertex count: with 4 vertices already here, index 2 becomes 6.
        const auto a = static_cast<std::uint32_t>(base + other.triangles_[t]);
        const auto b = static_cast<std::uint32_t>(base + other.triangles_[t + 1]);
        const auto c = static_cast<std::uint32_t>(base + other.triangles_[t + 2]);
        triangles_.insert(triangles_.end(), {a, mirrored ? c : b, mirrored ? b : c});
    }
    RecalculateBounds();
    Changed();
}

// Reports the first fault found, or an empty string. A mesh without triangles passes, so GpuCache
// tests for that separately.
std::string Mesh::Problem() const {
    if (triangles_.size() % 3 != 0)
        return fmt::format("{} indices do not make whole triangles", triangles_.size());
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        if (triangles_[i] >= vertices_.size()) {
            return fmt::format("index {} is {} but there are {} vertices", i, triangles_[i],
                               vertices_.size());
        }
    }
    return {};
}

}  // namespace engine
