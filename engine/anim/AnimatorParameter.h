#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

// A named value that game code sets on an animator and transitions test. Every kind is kept as a
// double, which holds any int and float exactly; bools and triggers are 0 or 1.
struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Float;
    double defaultValue = 0.0;
};

}  // namespace engine
