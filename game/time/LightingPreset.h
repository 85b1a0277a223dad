#pragma once

#include "engine/render/ColorGradient.h"

namespace game {

// The look of a whole day, sampled by the day-night clock at the fraction of the day that has
// passed (0 at midnight, 0.5 at noon).
struct LightingPreset {
    // The ambient light, before the clock's intensity factor.
    engine::ColorGradient AmbientColor;
    // The sun's colour; black while it is below the horizon.
    engine::ColorGradient DirectionalColor;
    // The sky's tint ("_Tint"); the fog takes the colour of the tinted sky.
    engine::ColorGradient FogColor;
};

}  // namespace game
