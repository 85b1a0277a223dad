#pragma once

#include <glm/vec4.hpp>

namespace content {

// Colours shared by the game's screens, so the splash, the menu and the cards read as one game.
// The screens read from files take them from ui/Theme.json, under the same names; these serve
// the screens still built in code until they move there too.
inline const glm::vec4 kAccentColor{0.95f, 0.7f, 0.2f, 1.0f};  // titles, the loading bar
inline const glm::vec4 kDimTextColor{0.75f, 0.77f, 0.8f, 1.0f};

}  // namespace content
