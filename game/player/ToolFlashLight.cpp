/*
 * Switches a light object on and off and turns it along the player's camera. Equipping and putting
 * away also pass the hand pose to the controller when there is one, and ShowLight is the one place
 * that changes the object's active state.
 */
#include "game/player/ToolFlashLight.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/frame/PlayerLookup.h"
#include "game/player/FPSControllerNewInputs.h"

namespace game {

void ToolFlashLight::OnEquip() {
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
    isLightOn = !isLightOn;
    ShowLight(isLightOn);
}

void ToolFlashLight::OnLateFrame() {
    if (!lightObj || !lightObj->ActiveInHierarchy()) return;
    const FPSControllerNewInputs* controller = PlayerLookup::Controller();
    if (!controller || !controller->virtualCam) return;
    const engine::Transform& view = controller->virtualCam->GetTransform();
    engine::Transform& light = lightObj->GetTransform();
    // LookAt takes a point, so one is made a step ahead of the light: a light at (1, 2, 3) with
    // the view along (0, 0, 1) aims at (1, 2, 4).
    light.LookAt(light.Position() + view.Forward(), view.Up());
}

void ToolFlashLight::ShowLight(bool shown) {
    if (lightObj) lightObj->SetActive(shown);
}

}  // namespace game
