/*
 * Switches the light object and the hand pose as the flashlight is equipped, put away or used,
 * with isLightOn remembering the state between presses.
 */
#include "game/player/ToolFlashLight.h"

#include "game/frame/PlayerLookup.h"
#include "game/player/FPSControllerNewInputs.h"

namespace game {

void ToolFlashLight::OnEquip() {
    // Uses the same pose switch as the crowbar.
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller()) {
        controller->CrowbarAnimStatus(true);
    }
    isLightOn = true;
    ShowLight(true);
}

void ToolFlashLight::OnUnEquip() {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller()) {
        controller->CrowbarAnimStatus(false);
    }
    ShowLight(false);
    // The next equip starts lit, whatever it was when put away.
    isLightOn = true;
}

void ToolFlashLight::Execute() {
    // Flipped first, so the light shows the new state.
    isLightOn = !isLightOn;
    ShowLight(isLightOn);
}

void ToolFlashLight::ShowLight(bool shown) {
    if (lightObj) lightObj->SetActive(shown);
}

}  // namespace game
