#include "game/ui/LocationChangerInteractable.h"

#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSAnimatorHandler.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/ui/CanvasManager.h"

namespace game {

void LocationChangerInteractable::OnIntraction() {
    // Both hands are on a carried item.
    const FPSControllerNewInputs* controller = PlayerLookup::Controller();
    if (controller && controller->anim && controller->anim->isItemPicked) return;
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (CanvasManager* canvas = registry ? registry->canvasManager.Get() : nullptr) {
        canvas->SwitchToPlayer();
        canvas->OpenLocationChangerPnl();
    }
    // A copy, so a hook that replaces itself still runs to its end.
    if (const std::function<void()> action = OnInteractionAction) action();
}

void LocationChangerInteractable::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

}  // namespace game
