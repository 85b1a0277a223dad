#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

// One state machine of a controller. Layers are applied in order; a layer's weight blends its
// motions over what the layers below it (or the rest pose) give.
struct AnimatorLayer {
    std::string name{};
    float defaultWeight = 1.0f;
    std::vector<AnimatorState> states{};
    // Tried in the order added; the first whose conditions hold fires.
    std::vector<AnimatorTransition> transitions{};
    int defaultState = 0;
};

}  // namespace engine
