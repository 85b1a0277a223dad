#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}
namespace game {
class FPSUIDrag;
class GameManager;
}  // namespace game

namespace content {

// The on-foot controls of the gameplay display: the stick on the left, the look-drag region over
// the right half, and the jump, sprint, crouch and use buttons on the right. The stick and the
// jump and sprint buttons stand for pad and keyboard controls, so they reach the player's input
// actions; crouch and use call the game manager. Returns the look-drag region.
engine::Ref<game::FPSUIDrag> BuildPlayerHud(engine::Scene& scene,
                                            engine::Ref<game::GameManager> gameManager);

}  // namespace content
