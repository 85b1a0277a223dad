#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavAreas.h"

namespace engine {

// A box, in world space, whose walkable floor belongs to `area`. Where volumes overlap the
// smaller one (by its ground area) wins, so a crossing marked within a road keeps its own area.
struct NavAreaVolume {
    glm::vec3 centre{0.0f};
    glm::vec3 halfExtents{0.5f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // only its turn about the vertical axis counts
    int area = NavAreas::kWalkable;
};

// A hand-placed connection between two points of the mesh (a kerb, a doorway, a gap), crossed
// along the straight line between them.
struct NavLink {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    float radius = 0.5f;  // how near to an end point the mesh must be for the link to join it
    bool biDirectional = true;
    int area = NavAreas::kJump;
};

// What a navigation mesh is built from, in world space: the walkable and blocking geometry as
// triangles, the area volumes and the links.
struct NavMeshSource {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    std::vector<NavAreaVolume> volumes;
    std::vector<NavLink> links;

    // Appends a triangle mesh under a local-to-world matrix.
    void AddMesh(const std::vector<glm::vec3>& meshVertices,
                 const std::vector<std::uint32_t>& meshIndices, const glm::mat4& toWorld);
    // Appends a box of full edge lengths `size` around the local point `centre`.
    void AddBox(const glm::vec3& centre, const glm::vec3& size, const glm::mat4& toWorld);
    [[nodiscard]] std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
