/*
 * Passes drag events to the player's controller; without one they are dropped.
 */
#include "game/player/FPSUIDrag.h"

#include "game/player/FPSControllerNewInputs.h"

namespace game {

void FPSUIDrag::OnDrag(engine::PointerEvent& event) {
    if (fpsController) fpsController->HandleRotateLook(event);
}

}  // namespace game
