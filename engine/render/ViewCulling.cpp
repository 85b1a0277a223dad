/*
 * Turns a view-projection matrix into six planes and tests each mesh renderer's world box against
 * them. Collect refills the caller's View in one pass over the roster, then sorts the opaque and
 * transparent lists. The single-box query shares the same plane test, so both give the same answer
 * for a box.
 */
#include "engine/render/ViewCulling.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRoster.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

using Planes = std::array<glm::vec4, 6>;

// The six planes of a view-projection's frustum, normals pointing inside.
Planes FrustumPlanes(const glm::mat4& m) {
    // glm indexes columns first, so a row is gathered across the four columns. A point is inside
    // when -w <= x, y, z <= w in clip space, hence row 3 plus or minus each other row. The planes
    // stay unnormalized because only the sign of the distance is used.
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    return {row(3) + row(0), row(3) - row(0), row(3) + row(1),
            row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

bool Inside(const Planes& planes, const Bounds& bounds) {
    for (const glm::vec4& plane : planes) {
        const glm::vec3 n{plane};
        // The furthest the box extends along the normal from its center. With normal (1,0,0), w 5
        // and extents 2, a center at x = -6 gives 1 and stays, while x = -8 gives -1 and is
        // dropped.
        const float reach = glm::dot(glm::abs(n), bounds.extents);
        if (glm::dot(n, bounds.center) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace

bool ViewCulling::InFrustum(const glm::mat4& viewProjection, const Bounds& bounds) {
    return Inside(FrustumPlanes(viewProjection), bounds);
}

void ViewCulling::Collect(Engine& engine, const Camera& camera, const glm::mat4& viewProjection,
                          View& view) {
    view.opaque.clear();
    view.transparent.clear();
    view.firstPerson.clear();
    view.culled = 0;
    const Planes planes = FrustumPlanes(viewProjection);
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec3 forward = camera.GetTransform().Forward();
    for (const MeshRenderer* renderer : ComponentRoster<MeshRenderer>::All()) {
        // The mesh and material are dereferenced below, so renderers lacking either must leave
        // here.
        if (&renderer->GetEngine() != &engine || !renderer->mesh || !renderer->material) continue;
        const std::uint32_t layer = 1u << static_cast<unsigned>(renderer->Owner().Layer());
        if (!(camera.cullingMask & layer)) continue;
        const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
        // See-through first-person parts (a torch's beam) reach into the world and stop at its
        // walls; the solid ones are drawn over it.
        if (renderer->Owner().Layer() == Layers::kFirstPerson &&
            !renderer->material->IsTransparent()) {
            view.firstPerson.push_back({renderer, model, 0.0f, 0.0f});
            continue;
        }
        const Bounds bounds = renderer->mesh->GetBounds().Transformed(model);
        if (!Inside(planes, bounds)) {
            ++view.culled;
            continue;
        }
        const float depth = glm::dot(bounds.center - eye, forward);
        // Clamped so that boxes reaching behind the eye tie at 0 and are ordered by center depth:
        // depth 3 with reach 5 gives 0 and sorts before depth 2 with reach 0.5, which gives 1.5.
        const float nearDepth = std::max(depth - glm::dot(glm::abs(forward), bounds.extents), 0.0f);
        (renderer->material->IsTransparent() ? view.transparent : view.opaque)
            .push_back({renderer, model, depth, nearDepth});
    }
    // What surrounds the camera (the room it stands in, the ground) first: it hides the most.
    std::stable_sort(
        view.opaque.begin(), view.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.nearDepth != b.nearDepth ? a.nearDepth < b.nearDepth : a.depth < b.depth;
        });
    std::stable_sort(view.transparent.begin(), view.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
}

}  // namespace engine
