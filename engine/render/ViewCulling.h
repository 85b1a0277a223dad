#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/DrawItem.h"

namespace engine {

class Camera;
class Engine;

// The culling step of a camera's world pass: the engine's mesh renderers the camera can see (with
// a mesh and a material, on a layer of its culling mask, their world bounds inside its view
// frustum). Opaque ones come nearest first, so the depth test spares the pixels they hide;
// see-through ones farthest first, for blending. The frustum test is on bounding boxes and only
// drops what lies wholly outside one plane, so nothing on screen is ever dropped. Renderer
// internals only.
class ViewCulling {
public:
    struct View {
        std::vector<DrawItem> opaque;
        std::vector<DrawItem> transparent;
        // The solid parts of the "FirstPerson" layer, drawn last over the world (never culled:
        // they hang in front of the eye).
        std::vector<DrawItem> firstPerson;
        int culled = 0;  // outside the frustum
    };

    // `viewProjection` is the camera's for its viewport; `view` is emptied first.
    static void Collect(Engine& engine, const Camera& camera, const glm::mat4& viewProjection,
                        View& view);
    // Whether any of the box may lie inside the frustum of this view-projection.
    [[nodiscard]] static bool InFrustum(const glm::mat4& viewProjection, const Bounds& bounds);
};

}  // namespace engine
