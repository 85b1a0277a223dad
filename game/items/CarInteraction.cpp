#include "game/items/CarInteraction.h"

#include "engine/core/Log.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/ui/CanvasManager.h"

namespace game {

void CarInteraction::OnIntraction() {
    engine::Log::Info("OnIntraction");
    const FPSControllerNewInputs* controller = PlayerLookup::Controller();
    // Nobody gets in with an item in both hands: it would be left floating at the door.
    if (controller && controller->pickedItem) {
        SoundCollection::PlayEffect(SoundId::errorSound);
        return;
    }
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (registry && registry->canvasManager) registry->canvasManager->SwitchToCar();
}

}  // namespace game
