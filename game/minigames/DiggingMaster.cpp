/*
 * Opens a hole in a terrain mesh where the pointer is pressed. Edit turns the press into a hit
 * point, and Dig rebuilds the vertices and triangles without the part inside holeRadius, then
 * uploads the mesh. Vertices are stored in the mesh object's local space, while distances are
 * measured in world space.
 */
#include "game/minigames/DiggingMaster.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Pointer.h"
#include "engine/physics/RaycastHit.h"

namespace game {
namespace {

constexpr std::uint32_t kRemoved = std::numeric_limits<std::uint32_t>::max();

}  // namespace

int DiggingMaster::CellsPerSide() const {
    // Rounding to the even neighbour is the floating-point default (12.5 gives 12).
    return static_cast<int>(std::nearbyint(terrainSize * meshDetail));
}

void DiggingMaster::GenerateGrid() {
    BuildGrid(CellsPerSide(), meshDetail);
}

void DiggingMaster::Edit(const engine::Pointer& pointer) {
    if (!pointer.WasPressedThisFrame()) return;
    engine::RaycastHit hit;
    if (PointerHit(pointer, hit)) Dig(hit.point);
}

bool DiggingMaster::Dig(const glm::vec3& point) {
    const glm::mat4 toWorld =
        meshObject ? meshObject->GetTransform().LocalToWorldMatrix() : glm::mat4(1.0f);
    const glm::vec3 centre = glm::vec3(glm::inverse(toWorld) * glm::vec4(point, 1.0f));
    const float rimStart = RimStart * holeRadius;

    std::vector<glm::vec3> kept;
    kept.reserve(vertices.size());
    // Maps old vertex numbers to new ones: if vertex 1 of four is dropped and adds no points, the
    // map reads 0, kRemoved, 1, 2.
    std::vector<std::uint32_t> newIndex(vertices.size(), kRemoved);
    bool removed = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& vertex = vertices[i];
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(vertex, 1.0f));
        // Height is left out, so the hole cuts straight down whatever the ground's height. A
        // vertex exactly at holeRadius stays.
        const float distance = std::hypot(world.x - point.x, world.z - point.z);
        if (distance >= holeRadius) {
            newIndex[i] = static_cast<std::uint32_t>(kept.size());
            kept.push_back(vertex);
            continue;
        }
        removed = true;
        if (distance < rimStart) continue;
        for (int step = 0; step < holeResolution; ++step) {
            kept.push_back(glm::mix(vertex, centre,
                                    static_cast<float>(step) / static_cast<float>(holeResolution)));
        }
    }
    // The members are still untouched here, so a miss costs no upload.
    if (!removed) return false;

    std::vector<std::uint32_t> keptTriangles;
    keptTriangles.reserve(triangles.size());
    const auto renumber = [&](std::uint32_t index) {
        return index < newIndex.size() ? newIndex[index] : kRemoved;
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = renumber(triangles[t]);
        const std::uint32_t b = renumber(triangles[t + 1]);
        const std::uint32_t c = renumber(triangles[t + 2]);
        // One removed corner drops the whole triangle, so the opening can reach past holeRadius.
        if (a == kRemoved || b == kRemoved || c == kRemoved) continue;
        keptTriangles.insert(keptTriangles.end(), {a, b, c});
    }
    vertices = std::move(kept);
    triangles = std::move(keptTriangles);
    UploadMesh();
    return true;
}

}  // namespace game
