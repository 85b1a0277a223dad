/*
 * Turns the seconds spent in a state into an eased value between `start` and `to`; a zero duration
 * gives the end pose at once.
 */
#include "engine/anim/AnimatorMotion.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 AnimatorMotion::Sample(float seconds, const glm::vec3& start) const {
    float progress = 1.0f;
    if (duration > 0.0f) {
        const float cycles = std::max(seconds, 0.0f) / duration;
        switch (wrap) {
            case MotionWrap::Once:
                progress = std::min(cycles, 1.0f);
                break;
            case MotionWrap::Loop:
                progress = cycles - std::floor(cycles);
                break;
            case MotionWrap::PingPong: {
                // With a duration of 2, second 3 is 1.5 cycles, so progress is 0.5 on the way
                // back.
                const float phase = std::fmod(cycles, 2.0f);
                progress = phase <= 1.0f ? phase : 2.0f - phase;
                break;
            }
        }
    }
    return glm::mix(start, to, ApplyEase(ease, progress));
}

}  // namespace engine
