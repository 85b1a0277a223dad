#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TransparencyGroup.h"
#include "game/ui/PlayerType.h"

namespace game {

class VehicleComponentsContainer;

// The gameplay scene's heads-up display; it also switches the player between walking and
// driving.
class CanvasManager : public engine::Component {
public:
    PlayerType playerType = PlayerType::Human;

    // Root of the whole display, and the group that exists only while it is hidden.
    engine::Ref<engine::SceneObject> mainCanvasObj;
    engine::Ref<engine::TransparencyGroup> mainCanvasGroup;
    // Root of the on-foot controls, and the group that exists only while they are hidden.
    engine::Ref<engine::SceneObject> playerControlPnlCanvas;
    engine::Ref<engine::TransparencyGroup> playerControlPnlCanvasGroup;
    // The driving controls.
    engine::Ref<engine::SceneObject> carControlPnl;
    // Shown on foot and in the car; hidden while a full-screen panel is open.
    engine::Ref<engine::SceneObject> playerCarActiveObjPnl;
    // The borrowed-car button and the advertisement badges on it and on the use button.
    engine::Ref<engine::SceneObject> rewardedCarBtn;
    engine::Ref<engine::SceneObject> interactBtnAdIcon;
    engine::Ref<engine::SceneObject> rewardedCarBtnAdIcon;
    // The game manager's camera, taken on the first frame.
    engine::Ref<engine::Camera> mainCam;

    // Gets into the player's own car.
    void SwitchToCar();
    // Gets into a borrowed car, after an advertisement when it is still locked.
    void SwitchToCarForRewarded(VehicleComponentsContainer& car);
    // Gets into the registry's selected borrowed car.
    void SwitchToCarAfterRewarded();
    // Gets out of whichever car is driven.
    void SwitchToPlayer();
    // Shows or hides the on-foot controls; does nothing while driving.
    void PlayerControllStatus(bool status);
    // Shows or hides the whole display.
    void MainCanvasGroupStatus(bool status);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    // What getting into the own or a borrowed car share: controls, player, camera, car.
    void EnterCar(VehicleComponentsContainer& car);
    // The player's aim lets go of whatever it focused.
    void ForgetFocus();
};

}  // namespace game
