#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Sound.h"

namespace soundgen {

// What a recipe may use besides its own code.
struct Workshop {
    std::string espeak;         // the espeak-ng program, or empty to use the built-in voice
    std::string scratchFolder;  // for working files
};

struct Recipe {
    std::string_view name;  // the file is "<name>.wav"
    std::function<Sound(const Workshop&)> make;
};

// Every sound the game plays, by file name; null for an unknown name.
[[nodiscard]] const Recipe* FindRecipe(std::string_view name);

}  // namespace soundgen
