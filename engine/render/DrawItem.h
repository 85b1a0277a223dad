#pragma once

#include <glm/glm.hpp>

namespace engine {

class MeshRenderer;

// One mesh renderer as a camera's world pass draws it. Renderer internals only.
struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    glm::mat4 model{1.0f};
    // Along the camera's forward, in metres: of the bounds' centre, and of their nearest corner
    // (0 when the camera is inside them).
    float depth = 0.0f;
    float nearDepth = 0.0f;
};

}  // namespace engine
