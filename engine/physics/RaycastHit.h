#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class RigidBody;

// What a ray (or a character's sweep) touched. The references test false once their targets are
// destroyed, so a hit kept past the frame stays safe to look at.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<RigidBody> rigidBody;  // the body the collider moves with, when it has one
    glm::vec3 point{0.0f};     // world space, metres
    glm::vec3 normal{0.0f};    // unit, pointing out of the surface that was hit
    float distance = 0.0f;     // metres from the ray's origin along its direction
};

}  // namespace engine
