/*
 * Switches the outline with the hover state, and does nothing when no outline is set.
 */
#include "game/world/InteractableDoor.h"

namespace game {

void InteractableDoor::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

}  // namespace game
