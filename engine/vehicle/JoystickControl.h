#pragma once

#include <glm/glm.hpp>

#include "engine/ui/OnScreenStick.h"

namespace engine {

// An on-screen driving joystick: an OnScreenStick whose input leaves out a dead zone around the
// rest, so a thumb resting on the knob does not steer. Past the dead zone the input grows from 0
// to 1 at the rim, in the stick's direction.
class JoystickControl : public OnScreenStick {
public:
    // A fraction of the movement range, 0 to below 1.
    float deadZone = 0.1f;

    [[nodiscard]] glm::vec2 Input() const;
    // -1 (left) to 1 (right).
    [[nodiscard]] float HorizontalInput() const { return Input().x; }
};

}  // namespace engine
