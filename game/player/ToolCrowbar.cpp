/*
 * Passes the equip, unequip and use calls of the crowbar on to the player's attack and hand
 * animation, skipping whichever of the two is absent.
 */
#include "game/player/ToolCrowbar.h"

#include "game/frame/PlayerLookup.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerScriptsContainer.h"

namespace game {
namespace {

// Looked up afresh on each call, so no pointer to the player is kept between uses; null without a
// player.
PlayerAttack* Attack() {
    PlayerScriptsContainer* player = PlayerLookup::Player();
    return player ? player->playerAttack.Get() : nullptr;
}

}  // namespace

void ToolCrowbar::OnEquip() {
    if (PlayerAttack* attack = Attack()) attack->AssignData(colliderTrans);
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller()) {
        controller->CrowbarAnimStatus(true);
    }
}

void ToolCrowbar::OnUnEquip() {
    // Takes back the striking point given in OnEquip.
    if (PlayerAttack* attack = Attack()) attack->ResetData();
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller()) {
        controller->CrowbarAnimStatus(false);
    }
}

void ToolCrowbar::Execute() {
    if (PlayerAttack* attack = Attack()) attack->PerformAttack();
}

}  // namespace game
