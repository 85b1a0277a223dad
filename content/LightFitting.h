#pragma once

#include <glm/glm.hpp>

#include "engine/render/Light.h"

namespace engine {
class SceneObject;
}

namespace content {

// How one of the content's lamps shines.
struct LightFitting {
    engine::LightType type = engine::LightType::Point;
    glm::vec4 colour{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // metres
    // Spot: the whole cone and its full-strength middle, degrees.
    float cone = 30.0f;
    float innerCone = 20.0f;
};

// Puts a light shining as `fitting` says on `object`, along its Forward().
engine::Light& AddLight(engine::SceneObject& object, const LightFitting& fitting);

}  // namespace content
