#pragma once

#include <glm/glm.hpp>

#include "engine/core/Easing.h"

namespace engine {

// One keyframe of a timeline's transform track: a local position, or local Euler angles in
// degrees, at a time in seconds. `ease` shapes the way from this key to the next one.
struct TransformKey {
    float time = 0.0f;
    glm::vec3 value{0.0f};
    Ease ease = Ease::Linear;
};

}  // namespace engine
