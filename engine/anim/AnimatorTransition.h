#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

// A change of state within one layer. It fires when every condition holds and, when it has an
// exit time, once the source state has played that far (1 = the end of its longest motion).
// Transitions are instant; a motion that starts from the current pose gives a smooth change.
struct AnimatorTransition {
    std::string from{};  // empty: from any state other than `to`
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    std::optional<float> exitTime{};  // normalized time of the source state
    // Filled in by the controller when the transition is added.
    int fromState = -1;
    int toState = -1;
};

}  // namespace engine
