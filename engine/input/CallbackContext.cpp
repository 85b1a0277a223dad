/*
 * Builds the notice an action sends, with its own copy of the control path; ReadValue passes the
 * stored value to the action's ValueAs, which checks the requested type.
 */
#include "engine/input/CallbackContext.h"

#include "engine/input/InputAction.h"

namespace engine {

CallbackContext::CallbackContext(InputAction& action, InputActionPhase phase,
                                 const glm::vec2& value, std::string_view control)
    : action_(&action), phase_(phase), value_(value), control_(control) {}

template <>
float CallbackContext::ReadValue<float>() const {
    return action_->ValueAs<float>(value_);
}

template <>
glm::vec2 CallbackContext::ReadValue<glm::vec2>() const {
    return action_->ValueAs<glm::vec2>(value_);
}

}  // namespace engine
