#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Spins its object about the vertical axis at 100 degrees a second of game time.
class Rotate : public engine::Component {
public:
    static constexpr float DegreesPerSecond = 100.0f;

    // World Euler angles in degrees; taken from the object on its first frame.
    glm::vec3 angle{0.0f};

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
