#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Easing.h"

namespace engine {

// The local transform value a motion drives.
enum class MotionProperty { Position, Rotation, Scale };

// What a motion does once its duration has passed.
enum class MotionWrap {
    Once,      // holds the end pose
    Loop,      // starts over from the start pose
    PingPong,  // travels back to the start pose, then forth again
};

// A procedural channel of a state: moves one local transform value of a child of the animator's
// object between two poses over `duration` seconds (a door leaf swinging, a sash sliding, a
// button pulsing). Rotations are Euler degrees and are interpolated per angle, so a swing of
// more than 180 degrees goes the way it is written.
struct AnimatorMotion {
    std::string target{};  // child path below the animator's object ("Hinge/Leaf"); empty: itself
    MotionProperty property = MotionProperty::Rotation;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    // Starts from wherever the target is when the state is entered instead of `from`; a door
    // closing from either side needs only one state.
    bool fromCurrent = false;
    float duration = 1.0f;
    Ease ease = Ease::Linear;
    MotionWrap wrap = MotionWrap::Once;
    // Filled in by the controller: the index of `target` among its animated targets.
    int targetSlot = -1;

    // The value `seconds` after the state was entered, starting from `start`.
    [[nodiscard]] glm::vec3 Sample(float seconds, const glm::vec3& start) const;
};

}  // namespace engine
