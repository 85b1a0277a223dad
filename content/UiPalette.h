#pragma once

#include <glm/vec4.hpp>

namespace content {

// Colours shared by the game's screens, so the splash, the menu and the cards read as one game.
// The screens read from files take them from ui/Theme.json, under the same names; these serve
// the screens still built in code until they move there too.
inline const glm::vec4 kAccentColor{0.95f, 0.7f, 0.2f, 1.0f};  // titles, the loading bar
inline const glm::vec4 kDimTextColor{0.75f, 0.77f, 0.8f, 1.0f};
// The panels that open over the game: the dimmed game behind, the sheet, its plain controls and
// the ones that close or quit.
inline const glm::vec4 kBackdropColor{0.0f, 0.0f, 0.0f, 0.6f};
inline const glm::vec4 kSheetColor{0.1f, 0.12f, 0.16f, 0.95f};
inline const glm::vec4 kControlColor{0.25f, 0.27f, 0.32f, 1.0f};
inline const glm::vec4 kCloseColor{0.55f, 0.16f, 0.14f, 1.0f};

}  // namespace content
