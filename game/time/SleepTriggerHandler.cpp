#include "game/time/SleepTriggerHandler.h"

#include "game/frame/PlayerLookup.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/world/InteractableManager.h"

namespace game {

void SleepTriggerHandler::OnIntraction() {
    // The bedroom camera takes the view: the bed is no longer aimed at and its outline goes out.
    if (PlayerScriptsContainer* player = PlayerLookup::Player();
        player && player->interactableManager) {
        player->interactableManager->ReleaseFocus();
    }
    if (CanvasManager* canvas = CanvasManager::Current()) canvas->OpenSleepPnl();
}

void SleepTriggerHandler::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

}  // namespace game
