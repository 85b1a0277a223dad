#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}  // namespace engine
namespace game {
class CanvasManager;
class FPSUIDrag;
class GameManager;
}  // namespace game

namespace content {

// The gameplay display "HUD" (templates/ui/HUD.json). The on-foot controls: the stick on the
// left, the look-drag region over the right half, the jump, sprint, crouch and use buttons on
// the right, the drop button while something is carried, the hand-slot and tool buttons, and
// the aim dot in the middle. Beside them, hidden until the player drives, the car's controls.
// Shown both on foot and driving: the coins, the bag gauge (a button that opens the bag), the
// clock, the settings and menu buttons. Over everything: the hand-slot strip, the call panel,
// the location pointer, the full-screen panels (bag, settings, location picker, pawn shop,
// computer, lock, advert offer), the fade, the checkpoint panel and the pause menu. The gameplay
// scene's file places the template itself; this builds it for a `canvasManager` made in code,
// which takes the file's fields. The buttons that use the game manager find the scene's.
// Returns the look-drag region.
engine::Ref<game::FPSUIDrag> BuildPlayerHud(engine::Scene& scene,
                                            engine::Ref<game::GameManager> gameManager,
                                            game::CanvasManager& canvasManager);

}  // namespace content
