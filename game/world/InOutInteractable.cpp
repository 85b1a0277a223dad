/*
 * Flips between open and closed on each use: the trigger is chosen from the state before the flip,
 * so a closed one gets "open", and the state and the sound follow even when no animator is set.
 */
#include "game/world/InOutInteractable.h"

#include "game/audio/SoundCollection.h"
#include "game/frame/PlayerLookup.h"
#include "game/player/FPSAnimatorHandler.h"
#include "game/player/FPSControllerNewInputs.h"

namespace game {

void InOutInteractable::OnIntraction() {
    // Both hands are on a carried item.
    const FPSControllerNewInputs* controller = PlayerLookup::Controller();
    if (controller && controller->anim && controller->anim->isItemPicked) return;
    if (anim) anim->SetTrigger(IsOpen ? "close" : "open");
    IsOpen = !IsOpen;
    SoundCollection::PlayEffect(SoundId::DrawerOpen);
}

void InOutInteractable::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

}  // namespace game
