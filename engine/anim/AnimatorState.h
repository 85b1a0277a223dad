#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimatorMotion.h"

namespace engine {

// A named state of one animator layer and the motions it plays while current.
struct AnimatorState {
    std::string name{};
    std::vector<AnimatorMotion> motions{};

    // Seconds until its longest motion ends once; 0 for a state without motions.
    [[nodiscard]] float Length() const {
        float length = 0.0f;
        for (const AnimatorMotion& motion : motions) length = std::max(length, motion.duration);
        return length;
    }
};

}  // namespace engine
