#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SpriteAtlas;
}  // namespace engine
namespace game {
class CanvasManager;
class FPSUIDrag;
class GameManager;
}  // namespace game

namespace content {

// The pressed and released faces of the display's buttons.
inline constexpr const char* kHudButtonSprite = "hud_button";
inline constexpr const char* kHudButtonPressedSprite = "hud_button_pressed";

// Adds the display's own pictures to `atlas` (before it is packed).
void AddHudSprites(engine::SpriteAtlas& atlas);

// The gameplay display "HUD". The on-foot controls: the stick on the left, the look-drag region
// over the right half, the jump, sprint, crouch and use buttons on the right, the drop button
// while something is carried, and the aim dot in the middle. Beside them, hidden until the
// player drives, the car's controls. Shown both on foot and driving: the coins, the bag gauge
// (a button that opens the bag), the clock, the settings and menu buttons, and the hand slots.
// Over everything: the call panel, the location pointer, the full-screen panels (bag, settings,
// location picker), the fade and the checkpoint panel. Every part goes into `canvasManager`,
// which must exist already (the buttons call it). Returns the look-drag region.
engine::Ref<game::FPSUIDrag> BuildPlayerHud(engine::Scene& scene,
                                            engine::Ref<game::GameManager> gameManager,
                                            game::CanvasManager& canvasManager);

}  // namespace content
