#pragma once

#include "engine/core/Result.h"

namespace engine {

class Engine;
class Theme;
class ValueReader;

// Draws the sprites a theme names with their generators into the engine's sprite atlas (made
// when there is none) and packs it, so every file of the theme finds them by name. A sprite the
// atlas holds already, or a set the atlas notes as drawn, is left as it is: a scene read again
// keeps its pictures and draws nothing.
class ThemeSprites {
public:
    // `values` reads the generators' parameters, in the theme's own names. The message names the
    // theme's file and line and the sprite.
    [[nodiscard]] static Result<void> Provide(Engine& engine, const Theme& theme,
                                              ValueReader& values);
};

}  // namespace engine
