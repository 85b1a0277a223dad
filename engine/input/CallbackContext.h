#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

class InputAction;

enum class InputActionPhase { Started, Performed, Cancelled };

// What a notice of an input action carries: the action, the phase, the value at that moment and
// the control that gave it (as a binding path, e.g. "<Keyboard>/leftShift"; an on-screen
// control reports the path it stands for).
class CallbackContext {
public:
    [[nodiscard]] InputAction& Action() const { return *action_; }
    [[nodiscard]] InputActionPhase Phase() const { return phase_; }
    // float or glm::vec2, as the action's value type; the other type logs an error once per
    // action and reads zero.
    template <class T>
    [[nodiscard]] T ReadValue() const;
    [[nodiscard]] const std::string& ControlPath() const { return control_; }

private:
    friend class InputAction;
    CallbackContext(InputAction& action, InputActionPhase phase, const glm::vec2& value,
                    std::string_view control);

    InputAction* action_;
    InputActionPhase phase_;
    glm::vec2 value_;
    std::string control_;
};

template <>
float CallbackContext::ReadValue<float>() const;
template <>
glm::vec2 CallbackContext::ReadValue<glm::vec2>() const;

}  // namespace engine
