#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/TransparencyGroup.h"
#include "game/frame/InventoryItem.h"
#include "game/missions/ISleepPanelHook.h"
#include "game/ui/PlayerType.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class OnScreenStick;
class ParticleBurst;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ComputerPanelHandler;
class DoorHandler;
class IToolAction;
class InHandInventoryHandlerNew;
class LPLockpicking;
class LocationChangerPanelHandler;
class PawnShopUIHandler;
class PlayerInventoryModelHandler;
class PlayerInventoryUIHandler;
class SettingPanelHandler;
class SleepPanelHandler;
class UnlockCharacterPanel;
class VehicleComponentsContainer;

// The gameplay scene's heads-up display: the on-foot and driving controls, the coin counter, the
// bag gauge, the call panel, the location pointer, the fade, the clock gauge and the checkpoint
// panel. It switches the player between walking and driving, opens and closes the full-screen
// panels around the controls, holds the equipped tool and runs the item inspection view.
class CanvasManager : public engine::Component, public ISleepPanelHook {
public:
    // Seconds of the loading bar that covers a reload or the way back to the menu.
    static constexpr float ReloadDuration = 5.0f;
    // Degrees the inspection camera orbits per pixel dragged.
    static constexpr float InspectDegreesPerPixel = 0.1f;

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
    // The on-screen stick of the on-foot controls.
    engine::Ref<engine::OnScreenStick> joystick;
    // The borrowed-car button and the advertisement badges on it and on the use button.
    engine::Ref<engine::SceneObject> rewardedCarBtn;
    engine::Ref<engine::SceneObject> interactBtnAdIcon;
    engine::Ref<engine::SceneObject> rewardedCarBtnAdIcon;
    // Counts down to a locked borrowed car's advert, with a way to decline.
    engine::Ref<UnlockCharacterPanel> unlockCharacterPanel;
    // The game manager's camera, taken on the first frame.
    engine::Ref<engine::Camera> mainCam;

    // Coins, and the coin burst a sale or a job reward plays.
    engine::Ref<engine::Text> totalCoinsTxt;
    engine::Ref<engine::ParticleBurst> coinsPartilce;
    engine::Ref<engine::RectTransform> coinsPartilceRect;
    // The bag: how full by weight (0 to 1), and what its contents sell for.
    engine::Ref<engine::Image> playerInventoryFillImg;
    engine::Ref<engine::Text> playerInventoryTotalCashTxt;

    // Button faces, with their pressed and released sprites.
    engine::Ref<engine::Image> crouchBtnImg;
    engine::Ref<engine::Image> jumpBtnImg;
    engine::Ref<engine::Image> interactBtnImg;
    engine::Ref<engine::Image> sprintBtnImg;
    std::string courchPressSP, crouchUnPressSP;
    std::string jumpPressSP, jumpUnPressSP;
    std::string interactPressSP, interactUnPressSP;
    std::string sprintPressSP, sprintUnPressSP;
    // Shown while an item is carried in both hands.
    engine::Ref<engine::SceneObject> dropBtnObj;

    // The incoming-call panel; its audio source plays the caller's voice.
    engine::Ref<engine::SceneObject> callPnl;
    engine::Ref<engine::Button> pickCallButton;
    engine::Ref<engine::Text> callPnlDescription;
    engine::Ref<engine::AudioSource> callPnlAudioSource;
    // Points at a target location, also when it is off screen or behind the camera.
    engine::Ref<engine::SceneObject> locationIconObj;
    engine::RoutineHandle LocationIconUpdateCoro;
    engine::RoutineHandle CallPnlDisableCoro;

    // Shown after an arrest or a failed mission; its button reloads.
    engine::Ref<engine::SceneObject> loadCheckpointPnl;
    engine::Ref<engine::Button> loadCheckpointBtn;
    // Full-screen fade, animated by tasks.
    engine::Ref<engine::Image> fadeImg;
    // The clock's gauge and text, written by the day-night clock.
    engine::Ref<engine::Image> timeImgFill;
    engine::Ref<engine::Text> timeTxt;

    // The full-screen panels.
    engine::Ref<PlayerInventoryUIHandler> playerInventoryUIHandler;
    engine::Ref<PawnShopUIHandler> pawnShopUIHandler;
    engine::Ref<ComputerPanelHandler> computerPanelHandler;
    engine::Ref<InHandInventoryHandlerNew> inHandInventoryHandler;
    engine::Ref<LocationChangerPanelHandler> locationChangerPanelHandler;
    engine::Ref<SettingPanelHandler> settingPnlHandler;
    engine::Ref<SleepPanelHandler> sleepPanelHandler;
    // Run every time the sleep panel closes, and kept; set by a mission task.
    std::function<void()> onSleepPnlCloseAction;
    // The lockpicking mini-game on its panel, shown while a level-one door is being unlocked.
    engine::Ref<LPLockpicking> lpLockpicking;

    // The hand-slot button's face: pressed while something other than the bare hand is chosen.
    engine::Ref<engine::Image> handInventoryImg;
    std::string handInventoryPressSP, handInventoryUnPressSP;
    // The use-tool button and the icon of the chosen hand item on it.
    engine::Ref<engine::SceneObject> selectedToolBtnObj;
    engine::Ref<engine::Image> selectedToolImg;
    // The tool in the hand, if any.
    engine::Ref<IToolAction> currentToolAction;
    // The door being unlocked.
    engine::Ref<DoorHandler> currentSelectedDoor;

    // The inspection view: its camera, its lights, the model shown and the camera's pose when
    // the screen opened. A Camera on the camera object draws only while the bag screen is open.
    engine::Ref<engine::SceneObject> inventoryCam;
    engine::Ref<engine::SceneObject> lightsObj;
    engine::Ref<PlayerInventoryModelHandler> selectedItemModel;
    glm::vec3 inventoryCamPos{0.0f};
    glm::quat inventoryCamRot{1.0f, 0.0f, 0.0f, 0.0f};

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

    // "$" and the number.
    void UpdateCoinTxt(int coins);
    // The gauge fills to totalWeight / maxWeight; the cash text reads "$" and totalCash.
    void SetInventoryIconFill(float totalWeight, float maxWeight, int totalCash);
    // The face becomes the pressed (true) or released (false) sprite.
    void SetCrouchBtnState(bool pressed);
    void SetJumpBtnState(bool pressed);
    void SetInteractBtnState(bool pressed);
    void SetSprintBtnState(bool pressed);
    // Shows or hides the drop button.
    void DropBtnStatus(bool shown);
    // Puts the carried item down: into the pickup's bed when the bed is aimed at, else where the
    // player stands, saved; hides the drop button.
    void OnDropBtnPressed();

    // Shows the call panel playing `clip`; it hides itself when the clip has played. A new call
    // replaces the running one.
    void EnableCallPnl(std::shared_ptr<const engine::AudioClip> clip,
                       const std::string& description);
    // Shows the pointer tracking `target` every frame, or hides it.
    void LocationIconStatus(bool status, engine::Ref<engine::SceneObject> target);
    // Where the pointer goes for a target projected to `screenPoint` (z the depth) on a screen of
    // that size: clamped to the screen in front of the camera, mirrored to an edge behind it.
    // `inset` keeps it that far from every edge, so a pointer of twice that size stays whole on
    // the screen instead of three quarters off it in a corner.
    [[nodiscard]] static glm::vec3 LocationIconPosition(const glm::vec3& screenPoint,
                                                        glm::ivec2 screen, float inset = 0.0f);

    // Shows the checkpoint panel; its load button then runs `act` (its only run-time listener).
    void OpenCheckPointPnl(std::function<void()> act);
    void CloseCheckPointPnl();
    // After the arrest cut-scene: every pedestrian and officer goes back to its pool, and the
    // checkpoint panel opens, whose button reloads the scene from the saved game.
    void OpenCheckPointPnlAfterArrested();
    // Back to the main menu under the loading bar.
    void GotoMainMenu();
    // Leaves the gameplay scene for `scene` under the loading bar, halfway through it, keeping
    // the clock's time in the saved game and stopping the siren; at once when the scene was
    // started without the bar.
    static void LoadSceneUnderBar(engine::Engine& engine, std::string scene);

    // The bag screen.
    void OpenPlayerInventory();
    void ClosePlayerInventory();
    // The pawn shop's sell screen with the bag's stacks, and restoring the controls when it or
    // the tool shop closes.
    void OpenPawnShopInventory();
    void ClosePawnShopInventory();
    // The hand-slot strip. Closing sets the hand button's face and shows the use-tool button
    // when something other than the bare hand is chosen.
    void OpenInHandInventory();
    void CloseInHandInventory();
    // The equipped tool: set, unequipped and forgotten, used by the use-tool button.
    void SelectTool(engine::Ref<IToolAction> tool);
    void OnUnequipeTool();
    void OnToolBtnPress();

    // Stores the inspection camera's local pose as a screen with the inspection view opens, and
    // starts its picture; restores the pose.
    void SetStartingTransformOfInventoryCam();
    void ResetInventoryCamTransform();
    // Shows the preview model of that item, or only hides the current one for an empty name.
    void SetSelectedModel(const std::string& itemName);
    // Shows or hides the selected model and the lights together.
    void SetSelectedModelStatus(bool status);
    // Orbits the inspection camera about the selected model by a drag.
    void HandleObjectRotate(const engine::PointerEvent& drag);

    // A locked level-one door with a lock pick: the door is remembered and the lockpicking panel
    // shown, its attempt started with that pick.
    void UnlockDoorLvl1Start(DoorHandler& door, std::shared_ptr<InventoryItem> item);
    // The lockpicking panel's cancel: the door is forgotten and the attempt ends.
    void CancelUnlockDoorLvl1();
    // The lock gave: the door unlocks, updates and shows its card again.
    void UnlockSuccessfulLvl1Door();

    // The location picker and the settings panel.
    void OpenLocationChangerPnl();
    void CloseLocationChangerPnl();
    void OpenSettingPnl();
    // The bed's sleep panel: the on-foot controls hide (and the player stands still) while it
    // is open; they come back with the view once it has closed.
    void OpenSleepPnl();
    void CloseSleepPnl();
    void AssignOnSleepPnlCloseAction(std::function<void()> action) override;

    // The gameplay display through the registry, or null.
    [[nodiscard]] static CanvasManager* Current();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    // What getting into the own or a borrowed car share: controls, player, camera, car.
    void EnterCar(VehicleComponentsContainer& car);
    // The player's aim lets go of whatever it focused.
    void ForgetFocus();
    // The controls of a full-screen screen: hidden for it, and back after it.
    void HideControlsForScreen();
    void RestoreControlsAfterScreen();
    // Ends the lock-pick attempt and gives the player their controls back.
    void EndLockpicking();
    // Holds the player still (true) or lets them walk again.
    void HoldPlayer(bool held);
    // The first-person arms; hidden while the player is in bed, where the bedroom camera would
    // see them hang in the air.
    void ShowArms(bool shown);
    engine::Routine HideCallPnlAfter(float seconds);
    engine::Routine TrackLocationIcon(engine::Ref<engine::SceneObject> target);
};

}  // namespace game
