#include "engine/nav/NavMeshSource.h"

#include <array>

namespace engine {

void NavMeshSource::AddMesh(const std::vector<glm::vec3>& meshVertices,
                            const std::vector<std::uint32_t>& meshIndices,
                            const glm::mat4& toWorld) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3& vertex : meshVertices) {
        vertices.emplace_back(toWorld * glm::vec4(vertex, 1.0f));
    }
    for (const std::uint32_t index : meshIndices) indices.push_back(base + index);
}

void NavMeshSource::AddBox(const glm::vec3& centre, const glm::vec3& size,
                           const glm::mat4& toWorld) {
    const glm::vec3 h = size * 0.5f;
    std::vector<glm::vec3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i) {
        corners.push_back(
            centre + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    }
    // Wound so every face points outwards (counter-clockwise seen from outside); the top, whose
    // walkability matters most, faces up.
    static const std::vector<std::uint32_t> kFaces{
        2, 6, 7, 2, 7, 3,  // +y
        0, 1, 5, 0, 5, 4,  // -y
        1, 3, 7, 1, 7, 5,  // +x
        0, 4, 6, 0, 6, 2,  // -x
        4, 5, 7, 4, 7, 6,  // +z
        0, 2, 3, 0, 3, 1,  // -z
    };
    AddMesh(corners, kFaces, toWorld);
}

}  // namespace engine
