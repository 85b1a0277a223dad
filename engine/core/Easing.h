#pragma once

#include <algorithm>

namespace engine {

// How a value travels between two poses: at a constant rate, or starting and ending gently.
enum class Ease { Linear, InOut };

// Maps progress in [0, 1] (clamped) onto the curve.
[[nodiscard]] inline float ApplyEase(Ease ease, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    if (ease == Ease::Linear) return t;
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace engine
