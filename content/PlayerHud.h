#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}
namespace game {
class CanvasManager;
class FPSUIDrag;
class GameManager;
}  // namespace game

namespace content {

// The gameplay display "HUD". The on-foot controls: the stick on the left, the look-drag region
// over the right half, and the jump, sprint, crouch and use buttons on the right. The stick and
// the jump and sprint buttons stand for pad and keyboard controls, so they reach the player's
// input actions; crouch and use call the game manager. Beside them, hidden until the player
// drives, the car's controls. The display's roots go into `canvasManager`, which must exist
// already (the car's exit button calls it). Returns the look-drag region.
engine::Ref<game::FPSUIDrag> BuildPlayerHud(engine::Scene& scene,
                                            engine::Ref<game::GameManager> gameManager,
                                            game::CanvasManager& canvasManager);

}  // namespace content
