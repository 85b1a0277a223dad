/*
 * Rescales the stick's value past its dead zone.
 */
#include "engine/vehicle/JoystickControl.h"

namespace engine {

glm::vec2 JoystickControl::Input() const {
    const glm::vec2 value = Value();
    const float length = glm::length(value);
    if (length <= deadZone || deadZone >= 1.0f) return glm::vec2(0.0f);
    // With deadZone 0.1, length 0.55 becomes 0.5.
    return value * ((length - deadZone) / (1.0f - deadZone) / length);
}

}  // namespace engine
