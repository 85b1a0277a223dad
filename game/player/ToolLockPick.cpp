/*
 * Sends the use button on to the door held in the manager's intractable slot if that door is
 * locked, and sets the hand pose through the controller.
 */
#include "game/player/ToolLockPick.h"

#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerLookup.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/world/DoorHandler.h"
#include "game/world/InteractableZo.h"

namespace game {

void ToolLockPick::OnEquip() {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller()) {
        controller->CrowbarAnimStatus(true);
    }
}

void ToolLockPick::OnUnEquip() {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller()) {
        controller->CrowbarAnimStatus(false);
    }
}

void ToolLockPick::Execute() {
    const GameManager* manager = ProwlmereZo::InteractableZo::Manager();
    // The cast gives null for an empty slot as well as for an object that is not a door, so both
    // end in the error sound, as an unlocked door does.
    auto* door = manager ? dynamic_cast<DoorHandler*>(manager->intractable.Get()) : nullptr;
    if (door && door->isLocked) {
        door->OnIntraction();
    } else {
        SoundCollection::PlayEffect(SoundId::errorSound);
    }
}

}  // namespace game
