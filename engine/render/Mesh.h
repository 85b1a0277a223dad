#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

// Triangles over vertices with optional normals, colours and texture coordinates, held on the
// CPU; the renderer uploads a mesh again whenever its Version() changes. A triangle's front is
// the side its normal cross(b - a, c - a) points to, which is clockwise as seen on screen.
// Attribute lists shorter than the vertex list read as defaults (normal up, white, uv 0).
// Shared between renderers (and colliders) through std::shared_ptr. Main thread only.
class Mesh {
public:
    Mesh();
    // A copy is a new mesh: it uploads on its own.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    [[nodiscard]] const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<glm::vec3>& Normals() const { return normals_; }
    [[nodiscard]] const std::vector<glm::vec4>& Colors() const { return colors_; }
    [[nodiscard]] const std::vector<glm::vec2>& Uvs() const { return uvs_; }
    // Three vertex indices per triangle.
    [[nodiscard]] const std::vector<std::uint32_t>& Triangles() const { return triangles_; }

    void SetVertices(std::vector<glm::vec3> vertices);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetColors(std::vector<glm::vec4> colors);
    void SetUvs(std::vector<glm::vec2> uvs);
    void SetTriangles(std::vector<std::uint32_t> triangles);
    // Every vertex gets this colour.
    void SetColor(const glm::vec4& color);
    void Clear();

    // Smooth normals: each vertex gets the area-weighted average of its triangles' normals.
    void RecalculateNormals();
    void RecalculateBounds();
    // As of the last RecalculateBounds (the setters and Append keep it current).
    [[nodiscard]] const Bounds& GetBounds() const { return bounds_; }

    [[nodiscard]] std::size_t VertexCount() const { return vertices_.size(); }
    [[nodiscard]] std::size_t TriangleCount() const { return triangles_.size() / 3; }

    // Adds `other`'s triangles with its vertices moved by `transform` (normals by its inverse
    // transpose); composite models are built this way so they draw in one call.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));

    // Why the mesh cannot be drawn (an index past the vertices, a partial triangle), or empty.
    [[nodiscard]] std::string Problem() const;

    // Unique for the life of the program; never reused.
    [[nodiscard]] std::uint64_t Id() const { return id_; }
    // Grows with every change.
    [[nodiscard]] std::uint64_t Version() const { return version_; }

private:
    void Changed() { ++version_; }

    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec2> uvs_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
};

}  // namespace engine
