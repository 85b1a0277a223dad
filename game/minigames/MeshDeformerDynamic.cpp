/*
 * Turns a held pointer into dents: a ray finds the surface point, the vertices around it sink in
 * the shared list, and mesh and collider are uploaded again only if one moved.
 */
#include "game/minigames/MeshDeformerDynamic.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Pointer.h"
#include "engine/physics/RaycastHit.h"

namespace game {

void MeshDeformerDynamic::GenerateGrid() {
    BuildGrid(gridSize, 1.0f);
}

void MeshDeformerDynamic::Edit(const engine::Pointer& pointer) {
    if (!pointer.IsDown()) return;
    engine::RaycastHit hit;
    if (PointerHit(pointer, hit)) Deform(hit.point);
}

bool MeshDeformerDynamic::Deform(const glm::vec3& point) {
    const glm::vec3 centre =
        meshObject ? meshObject->GetTransform().InverseTransformPoint(point) : point;
    const float halfX = deformRadius * WidthAlongX;
    const float halfZ = deformRadius * WidthAlongZ;
    // A radius of nothing dents nothing (and would divide by zero).
    if (!(halfX > 0.0f && halfZ > 0.0f)) return false;
    bool moved = false;
    for (glm::vec3& vertex : vertices) {
        // Dividing by the half-widths turns the ellipse into a unit circle, so `a` is 0 at the
        // middle and 1 on the rim.
        const float dx = (vertex.x - centre.x) / halfX;
        const float dz = (vertex.z - centre.z) / halfZ;
        const float a = std::sqrt(dx * dx + dz * dz);
        if (a > 1.0f) continue;
        // At the default strength, a = 0.5 gives 0.75 × 0.707 × 0.2, a drop of about 0.106 units.
        const float drop = (1.0f - a * a) * std::cos(a * glm::half_pi<float>()) * deformStrength;
        if (drop == 0.0f) continue;
        vertex.y -= drop;
        moved = true;
    }
    if (moved) UploadMesh();
    return moved;
}

}  // namespace game
