/*
 * Shows or hides the car's button while it is aimed at, and hands the player over to the car on
 * interaction. Both paths reach the widgets through the registry's canvas manager and do nothing
 * without one. The vehicle's own IsRewardedWatched flag decides whether the badges show.
 */
#include "game/items/RewardedCarInteraction.h"

#include "engine/core/Log.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

CanvasManager* Display() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->canvasManager.Get() : nullptr;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void RewardedCarInteraction::OnFirstFrame() {
    // Parked until the display puts the player in it.
    if (mainVehicle && mainVehicle->vehicleController)
        mainVehicle->vehicleController->canControl = false;
}

void RewardedCarInteraction::OnHovering(bool isHovering) {
    CanvasManager* display = Display();
    if (!display) return;
    SetShown(display->rewardedCarBtn, isHovering);
    // The badges tell that an advertisement comes first: only while the car is still locked.
    const bool locked = mainVehicle && !mainVehicle->IsRewardedWatched;
    // While hovering, an unwatched car shows the button and both badges, a watched one the button
    // alone; with isHovering false all three are hidden.
    SetShown(display->interactBtnAdIcon, isHovering && locked);
    SetShown(display->rewardedCarBtnAdIcon, isHovering && locked);
}

void RewardedCarInteraction::OnIntraction() {
    engine::Log::Info("OnIntraction");
    const FPSControllerNewInputs* controller = PlayerLookup::Controller();
    // A carried item refuses the car with an error sound, before the display is touched. A missing
    // controller counts as empty hands.
    if (controller && controller->pickedItem) {
        SoundCollection::PlayEffect(SoundId::errorSound);
        return;
    }
    CanvasManager* display = Display();
    if (!display) return;
    if (mainVehicle) display->SwitchToCarForRewarded(*mainVehicle);
    SetShown(display->rewardedCarBtn, false);
    SetShown(display->interactBtnAdIcon, false);
    SetShown(display->rewardedCarBtnAdIcon, false);
}

}  // namespace game
