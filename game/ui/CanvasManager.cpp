/*
 * Runs the in-game screen: it swaps the on-foot and driving controls, opens and closes panels,
 * keeps a pointer on a world target and reloads scenes under a loading bar. The shared state is
 * playerType, which decides which controls a screen hides and later brings back, so it must not
 * change between the two. Entering a car sets it last and leaving sets it first, because the
 * on-foot controls ignore requests made while driving. The car in use, the player and the camera
 * come from the singleton registry. Screens that hold the player must release them on every way
 * out.
 */
#include "game/ui/CanvasManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSystem.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/economy/PawnShopUIHandler.h"
#include "game/economy/RentAThugPnl.h"
#include "game/frame/ExtensionMethods.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingController.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/items/CarInventory.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/Item.h"
#include "game/items/PlayerInventory.h"
#include "game/items/PlayerInventoryModelHandler.h"
#include "game/items/PlayerInventoryUIHandler.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/minigames/LPLockpicking.h"
#include "game/npc/AISpawner.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/IToolAction.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/services/AdRequests.h"
#include "game/services/AdsHandler.h"
#include "game/services/UnlockCharacterPanel.h"
#include "game/time/LightingManager.h"
#include "game/time/SleepPanelHandler.h"
#include "game/ui/LocationChangerPanelHandler.h"
#include "game/ui/SettingPanelHandler.h"
#include "game/world/DoorHandler.h"
#include "game/world/InteractableManager.h"
#include "game/world/InteractableZo.h"

namespace game {
namespace {

// A hidden branch keeps its place but takes no touches; the group exists only while it is hidden,
// so a second hide reuses it and one show brings the branch back.
void HideBranch(engine::SceneObject& root, engine::Ref<engine::TransparencyGroup>& group,
                bool lockControls) {
    // The group kept from an earlier hide is used first, then one already on the object, and a new
    // one is added only when both are missing. ShowBranch destroys whichever group this settles
    // on.
    if (!group) group = root.GetComponent<engine::TransparencyGroup>();
    if (!group) group = &root.AddComponent<engine::TransparencyGroup>();
    group->SetAlpha(0.0f);
    group->blocksTouches = false;
    if (lockControls) group->interactable = false;
}

// Without a stored group the branch was not hidden through HideBranch, so showing it twice, or
// before any hide, changes nothing.
void ShowBranch(engine::Ref<engine::TransparencyGroup>& group) {
    if (!group) return;
    // The values go back before the group is destroyed, so the branch is visible and touchable no
    // matter when the destruction takes effect.
    group->SetAlpha(1.0f);
    group->blocksTouches = true;
    group->interactable = true;
    group->GetEngine().Destroy(*group);
    // Emptied so that the next HideBranch finds or adds a group and does not write to the
    // destroyed one.
    group.Reset();
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The inspection camera draws its picture only while a screen shows it.
void SetCameraEnabled(const engine::Ref<engine::SceneObject>& object, bool enabled) {
    if (!object) return;
    if (auto* camera = object->GetComponent<engine::Camera>()) camera->SetEnabled(enabled);
}

void SetFace(const engine::Ref<engine::Image>& face, const std::string& sprite) {
    if (face) face->sprite = sprite;
}

// Every playing copy of the effect, not just the one the catalogue would hand out next.
void StopEffect(SoundId id) {
    if (!SoundCollection::Instance) return;
    for (const SoundItem& item : SoundCollection::Instance->collection) {
        // The search goes on after a match, so several catalogue entries with the same id are all
        // silenced.
        if (item.soundId != id) continue;
        for (const engine::Ref<PlaySfx>& source : item.source) {
            if (source) source->Stop();
        }
    }
}

// Missing preferences and a missing key both read as mission 0, for which SwitchToCar leaves the
// music alone.
int CurrentMission(engine::Engine& engine) {
    const engine::Preferences* prefs = engine.Systems().Get<engine::Preferences>();
    return prefs ? prefs->GetInt("CurrentMission", 0) : 0;
}

}  // namespace

// The step holds the engine pointer and its own copy of the scene name but not the canvas, so it
// does not depend on the canvas still being there when it runs. The engine must outlive it.
// Without a loading controller the step runs at once, with no bar.
void CanvasManager::LoadSceneUnderBar(engine::Engine& engine, std::string scene) {
    engine::Engine* running = &engine;
    LoadingController::StagedStep step = [running, scene = std::move(scene)] {
        // The clock's time is kept only as the scene is left this way.
        if (LightingManager* clock = LightingManager::Current()) clock->SaveTimeValueOnServer();
        running->Scenes().LoadScene(scene);
        StopEffect(SoundId::PoliceSciren);
    };
    if (LoadingController* loading = LoadingController::Instance.Get()) {
        loading->LoadingValuesHandling(ReloadDuration, {std::move(step)});
    } else {
        step();
    }
}

void CanvasManager::OnCreate() {
    AdsHandler::SetCurrentScene(CurrentSceneEnum::GamePlay);
    playerType = PlayerType::Human;
    // Full volume is the fallback both without preferences and without a stored voice setting. It
    // is read once here, so this code does not follow a later change of the setting.
    if (callPnlAudioSource) {
        const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
        callPnlAudioSource->SetVolume(prefs ? prefs->GetFloat(SettingPanelHandler::VoicesKey, 1.0f)
                                            : 1.0f);
    }
}

void CanvasManager::OnFirstFrame() {
    // The camera is taken over once. While it is missing, TrackLocationIcon keeps waiting and
    // leaves the pointer where it is.
    if (SingletonManager::Instance && SingletonManager::Instance->gameManager) {
        mainCam = SingletonManager::Instance->gameManager->mainCamObj;
    }
    // A job accepted before the game stopped is armed again: its item's hook and the pointer,
    // without the briefing call.
    const auto* prefs = GetEngine().Systems().Get<engine::Preferences>();
    RentAThugPnl* board = computerPanelHandler ? computerPanelHandler->rentAThugPnl.Get() : nullptr;
    if (prefs && board && prefs->GetInt(RentAThugPnl::MissionStartedKey, 0) == 1)
        board->ActivateCurrentMission(prefs->GetInt(RentAThugPnl::CurrentMissionKey, 0));
}

// While driving, both hide and show are ignored, so a caller that changes playerType has to mind
// the order: EnterCar hides the controls first and sets Car afterwards. Hiding also makes the
// controls non-interactable, which MainCanvasGroupStatus does not do.
void CanvasManager::PlayerControllStatus(bool status) {
    if (playerType != PlayerType::Human) return;
    if (status) {
        ShowBranch(playerControlPnlCanvasGroup);
    } else if (playerControlPnlCanvas) {
        HideBranch(*playerControlPnlCanvas, playerControlPnlCanvasGroup, true);
    }
}

// Works on foot and in the car alike, since playerType is not consulted.
void CanvasManager::MainCanvasGroupStatus(bool status) {
    if (status) {
        ShowBranch(mainCanvasGroup);
    } else if (mainCanvasObj) {
        HideBranch(*mainCanvasObj, mainCanvasGroup, false);
    }
}

void CanvasManager::SwitchToCar() {
    SingletonManager* registry = SingletonManager::Instance.Get();
    if (!registry || !registry->mainVehicle) {
        engine::Log::Warning("There is no car of the player's to get into");
        return;
    }
    // SwitchToPlayer prefers the borrowed car whenever one is set, so a leftover reference would
    // make it stop and leave the wrong car.
    registry->rewardedSelectedVehicle = nullptr;
    EnterCar(*registry->mainVehicle);
    // The player's own car brings its music only from mission 1 on; a borrowed car always does.
    if (CurrentMission(GetEngine()) > 0) SoundCollection::PlayMusic(SoundId::CarBG);
}

// There are three ways in. A car whose advert was watched, or a game without an ads handler, is
// entered at once. Otherwise the unlock panel is opened when there is one, and failing that the
// advert is shown directly. In both advert cases entering is left to the callback, and nothing
// happens when no advert is available.
void CanvasManager::SwitchToCarForRewarded(VehicleComponentsContainer& car) {
    SoundCollection::PlayMusic(SoundId::CarBG);
    SingletonManager* registry = SingletonManager::Instance.Get();
    if (!registry) return;
    if (!car.IsRewardedWatched && AdsHandler::Instance) {
        // A locked car is driven only once its advert has run to the end.
        auto unlock = [self = engine::Ref<CanvasManager>(this),
                       target = engine::Ref<VehicleComponentsContainer>(&car)] {
            if (!self || !target) return;
            self->SwitchToCarAfterRewarded();
            // Remembered on the car itself, so the next time it is entered without an advert.
            target->IsRewardedWatched = true;
        };
        if (unlockCharacterPanel) {
            // The panel counts down to the advert and lets the player decline it.
            if (!UnlockCharacterPanel::IsAdAvailable()) return;
            // Has to be set before the callback can run: SwitchToCarAfterRewarded takes the car
            // from the registry and is not given it.
            registry->rewardedSelectedVehicle = &car;
            // The panel is reused for different cars. Without this, a listener left from an
            // earlier offer would run along with the new one.
            unlockCharacterPanel->rewardAction.RemoveAllListeners();
            unlockCharacterPanel->rewardAction.AddListener(unlock);
            unlockCharacterPanel->Owner().SetActive(true);
            // Declined, the car still in aim is offered again.
            ForgetFocus();
            return;
        }
        if (!AdsHandler::Instance->IsRewardedAdAvailable()) return;
        registry->rewardedSelectedVehicle = &car;
        AdsHandler::Instance->ShowRewardedVideo(unlock);
        return;
    }
    registry->rewardedSelectedVehicle = &car;
    SwitchToCarAfterRewarded();
    car.IsRewardedWatched = true;
}

// Expects rewardedSelectedVehicle to be set already; with none it warns and leaves the player on
// foot. The offer's button and advert icons go only after the car has been entered.
void CanvasManager::SwitchToCarAfterRewarded() {
    SingletonManager* registry = SingletonManager::Instance.Get();
    if (!registry || !registry->rewardedSelectedVehicle) {
        engine::Log::Warning("No borrowed car is selected to get into");
        return;
    }
    EnterCar(*registry->rewardedSelectedVehicle);
    SoundCollection::PlayMusic(SoundId::CarBG);
    SetActive(rewardedCarBtn, false);
    SetActive(interactBtnAdIcon, false);
    SetActive(rewardedCarBtnAdIcon, false);
}

// The registry is dereferenced without a test, so a caller must have checked it, as SwitchToCar
// and SwitchToCarAfterRewarded do. Controller, body and camera may each be missing, and their part
// is then skipped or handed a null controller.
void CanvasManager::EnterCar(VehicleComponentsContainer& car) {
    SingletonManager& registry = *SingletonManager::Instance;
    // Still on foot here, so the on-foot controls do hide.
    PlayerControllStatus(false);
    SetActive(carControlPnl, true);
    if (registry.mainPlayer && registry.mainPlayer->fpsController) {
        registry.mainPlayer->fpsController->PlayerStatus(false);
    }
    engine::CarController* controller = car.vehicleController.Get();
    if (registry.vehicleCam) {
        registry.vehicleCam->SetTarget(controller);
        registry.vehicleCam->Owner().SetActive(true);
    }
    // The car is handed to physics at rest, so no speed left over from before carries it off as
    // the player gets in.
    if (engine::RigidBody* body = car.GetComponent<engine::RigidBody>()) {
        body->SetKinematic(false);
        body->SetVelocity(glm::vec3(0.0f));
    }
    if (controller) {
        controller->Stop();
        controller->StartEngine();
        controller->canControl = true;
    }
    if (engine::VehicleSystem* vehicles = GetEngine().Systems().Get<engine::VehicleSystem>()) {
        vehicles->SetDrivenCar(controller);
    }
    car.OnTransformCar();
    ForgetFocus();
    // Set last, because with Car already in place the PlayerControllStatus call at the top would
    // have returned without hiding anything.
    playerType = PlayerType::Car;
}

// Undoes EnterCar for whichever car is in use. With no car at all the player still gets control
// back, but is not moved.
void CanvasManager::SwitchToPlayer() {
    SingletonManager* registry = SingletonManager::Instance.Get();
    if (!registry) return;
    // Noted before anything changes, since it picks the car here and decides at the end whether
    // the registry's reference is cleared.
    const bool rewarded = static_cast<bool>(registry->rewardedSelectedVehicle);
    VehicleComponentsContainer* car =
        rewarded ? registry->rewardedSelectedVehicle.Get() : registry->mainVehicle.Get();

    // Set before the rest, so that from here on requests for the on-foot controls are no longer
    // ignored.
    playerType = PlayerType::Human;
    SetActive(carControlPnl, false);
    if (registry->vehicleCam) registry->vehicleCam->Owner().SetActive(false);
    if (engine::VehicleSystem* vehicles = GetEngine().Systems().Get<engine::VehicleSystem>()) {
        vehicles->SetDrivenCar(nullptr);
    }

    if (car) {
        engine::CarController* controller = car->vehicleController.Get();
        engine::RigidBody* body = car->GetComponent<engine::RigidBody>();
        if (controller) controller->KillEngine();
        // Halted as a kinematic body so nothing carries it on, then handed back to physics.
        if (body) {
            body->SetKinematic(true);
            body->SetVelocity(glm::vec3(0.0f));
        }
        if (controller) controller->Stop();
        if (body) body->SetKinematic(false);
        if (controller) controller->canControl = false;
        car->OnTransformPlayer();
    }

    if (registry->mainPlayer && registry->mainPlayer->fpsController) {
        FPSControllerNewInputs& player = *registry->mainPlayer->fpsController;
        player.PlayerStatus(true);
        // A car without an exit point leaves the player's position as it is.
        if (car && car->playerExitTrans) {
            ExtensionMethods::TeleportTo(player.GetTransform(),
                                         car->playerExitTrans->GetTransform());
        }
    }
    ForgetFocus();
    LightingManager::RaiseCurrentTimeEvent();
    // Cleared only after the car has been dealt with. The next exit then falls back on the
    // player's own car.
    if (rewarded) registry->rewardedSelectedVehicle = nullptr;
}

void CanvasManager::ForgetFocus() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (registry && registry->mainPlayer && registry->mainPlayer->interactableManager) {
        registry->mainPlayer->interactableManager->ResetIntractable();
    }
}

void CanvasManager::UpdateCoinTxt(int coins) {
    if (totalCoinsTxt) totalCoinsTxt->text = fmt::format("${}", coins);
}

// The fill is the share of the weight limit in use: 15 of 60 gives 0.25. A load over the limit is
// not clamped here, so 90 of 60 passes 1.5 on to the image.
void CanvasManager::SetInventoryIconFill(float totalWeight, float maxWeight, int totalCash) {
    // A bag that can carry nothing reads as full rather than dividing by zero.
    if (playerInventoryFillImg) {
        playerInventoryFillImg->SetFillAmount(maxWeight > 0.0f ? totalWeight / maxWeight : 1.0f);
    }
    if (playerInventoryTotalCashTxt) {
        playerInventoryTotalCashTxt->text = fmt::format("${}", totalCash);
    }
}

void CanvasManager::SetCrouchBtnState(bool pressed) {
    SetFace(crouchBtnImg, pressed ? courchPressSP : crouchUnPressSP);
}

void CanvasManager::SetJumpBtnState(bool pressed) {
    SetFace(jumpBtnImg, pressed ? jumpPressSP : jumpUnPressSP);
}

void CanvasManager::SetInteractBtnState(bool pressed) {
    SetFace(interactBtnImg, pressed ? interactPressSP : interactUnPressSP);
}

void CanvasManager::SetSprintBtnState(bool pressed) {
    SetFace(sprintBtnImg, pressed ? sprintPressSP : sprintUnPressSP);
}

void CanvasManager::DropBtnStatus(bool shown) {
    SetActive(dropBtnObj, shown);
}

void CanvasManager::OnDropBtnPressed() {
    SoundCollection::PlayEffect(SoundId::DropItem);
    // Put down at the pickup's open bed (aiming at it or at what lies in it), the carried item
    // goes into the bed as the use button would put it; what the bed refuses drops to the ground.
    const GameManager* manager = ProwlmereZo::InteractableZo::Manager();
    // May be null. The casts below then give null too, and the item simply drops to the ground.
    ProwlmereZo::InteractableZo* focus = manager ? manager->intractable.Get() : nullptr;
    const auto* aimedItem = dynamic_cast<const Item*>(focus);
    if (dynamic_cast<CarInventory*>(focus) || (aimedItem && aimedItem->itemStoreOnCar)) {
        focus->OnIntraction();
    }
    FPSControllerNewInputs* controller = PlayerLookup::Controller();
    // The item is looked up again after the interaction: if the bed took it, nothing is left in
    // the hand and no drop follows.
    if (controller && controller->pickedItem) controller->DropItem(true);
    DropBtnStatus(false);
}

void CanvasManager::EnableCallPnl(std::shared_ptr<const engine::AudioClip> clip,
                                  const std::string& description) {
    // The length has to be read here, because the clip is moved into the audio source below. With
    // no clip it is 0, and the panel is closed again right after a zero-second wait.
    const float seconds = clip ? static_cast<float>(clip->Length()) : 0.0f;
    if (callPnlAudioSource) callPnlAudioSource->Stop();
    if (callPnlDescription) callPnlDescription->text = description;
    if (callPnlAudioSource) callPnlAudioSource->SetClip(std::move(clip));
    SetActive(callPnl, true);
    if (callPnlAudioSource && callPnlAudioSource->Clip()) callPnlAudioSource->Play();
    // The timer of an earlier call would otherwise close this one's panel. With a 10-second call
    // at 0 and another at 4 seconds, the panel would go at 10 and not at 14.
    StopRoutine(CallPnlDisableCoro);
    CallPnlDisableCoro = StartRoutine(HideCallPnlAfter(seconds));
}

engine::Routine CanvasManager::HideCallPnlAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetActive(callPnl, false);
    // The routine is about to end, so its handle is dropped and the next call has no finished
    // routine to stop.
    CallPnlDisableCoro = {};
}

// The running tracker is stopped on every call, so two never pull the icon to different targets.
// With a false status the target is ignored.
void CanvasManager::LocationIconStatus(bool status, engine::Ref<engine::SceneObject> target) {
    StopRoutine(LocationIconUpdateCoro);
    LocationIconUpdateCoro = {};
    SetActive(locationIconObj, status);
    if (status) LocationIconUpdateCoro = StartRoutine(TrackLocationIcon(std::move(target)));
}

// On a 1920 by 1080 screen with an inset of 50, a point ahead at (2500, 300) lands at (1870, 300).
// A point behind at (400, 700) has x mirrored to 1520 and, being above the middle at 540, y pinned
// to 1030. Depth passes through unchanged, and zero counts as ahead. The inset must not exceed
// half of either screen side, since std::clamp needs its lower bound no greater than its upper
// one.
glm::vec3 CanvasManager::LocationIconPosition(const glm::vec3& screenPoint, glm::ivec2 screen,
                                              float inset) {
    const float width = static_cast<float>(screen.x);
    const float height = static_cast<float>(screen.y);
    const float x = std::clamp(screenPoint.x, inset, width - inset);
    if (screenPoint.z >= 0.0f) {
        return {x, std::clamp(screenPoint.y, inset, height - inset), screenPoint.z};
    }
    // Behind the camera the projection comes back mirrored through the eye: flip it back and
    // pin it to the top or bottom edge, so the pointer says "turn round".
    const float y = screenPoint.y > static_cast<float>(screen.y / 2) ? height - inset : inset;
    return {width - x, y, screenPoint.z};
}

// Has no end of its own and runs until LocationIconStatus stops it. If the target disappears, the
// icon stays at its last place while the loop goes on.
engine::Routine CanvasManager::TrackLocationIcon(engine::Ref<engine::SceneObject> target) {
    while (true) {
        if (target && mainCam && locationIconObj) {
            // Asked for again on every pass, so a changed window size takes effect on the next
            // frame.
            const glm::vec2 size = engine::Screen::SizeOf(GetEngine());
            const glm::vec3 projected =
                mainCam->WorldToScreenPoint(target->GetTransform().Position());
            const auto* rect = locationIconObj->GetComponent<engine::RectTransform>();
            // Half the longer side keeps a centred icon wholly on the screen: 80 by 100 gives 50.
            // Without a rectangle the inset is 0 and the icon's centre may reach the very edge.
            const float inset = rect ? std::max(rect->SizeDelta().x, rect->SizeDelta().y) / 2 : 0;
            locationIconObj->GetTransform().SetPosition(
                LocationIconPosition(projected, glm::ivec2(size), inset));
        }
        // Hands control back once per pass; without it the loop would never let the frame finish.
        co_await engine::WaitForNextFrame();
    }
}

void CanvasManager::OpenCheckPointPnl(std::function<void()> act) {
    if (loadCheckpointBtn) {
        // The button serves every opening of the panel, so the previous action is removed, or one
        // press would run both.
        loadCheckpointBtn->onClick.RemoveAllListeners();
        loadCheckpointBtn->onClick.AddListener([act = std::move(act)] {
            SoundCollection::PlayEffect(SoundId::Click);
            AdRequests::InterstitialWhenCool("Load_CheckPoint_Button_Click");
            // Calling an empty std::function throws, so an opening without an action is allowed
            // for here. The call comes last because the action may load another scene.
            if (act) act();
        });
    }
    SetActive(loadCheckpointPnl, true);
}

void CanvasManager::CloseCheckPointPnl() {
    SetActive(loadCheckpointPnl, false);
}

void CanvasManager::OpenCheckPointPnlAfterArrested() {
    if (SingletonManager::Instance && SingletonManager::Instance->aiSpawner)
        SingletonManager::Instance->aiSpawner->AllAIDeactivation();
    // The stored action keeps the engine and not this canvas, which is enough because the reload
    // needs no canvas.
    engine::Engine* engine = &GetEngine();
    OpenCheckPointPnl([engine] { LoadSceneUnderBar(*engine, "GamePlay"); });
}

void CanvasManager::GotoMainMenu() {
    SoundCollection::PlayEffect(SoundId::Click);
    AdRequests::InterstitialWhenCool("Goto_MainMenu_On_Level_Fail_Panel");
    LoadSceneUnderBar(GetEngine(), "MainMenu");
}

// Paired with RestoreControlsAfterScreen. The car's panel is deactivated outright, while the
// on-foot controls only turn invisible and stop taking touches. Both read playerType at the time
// of the call, so a change of mode in between would bring back the wrong set.
void CanvasManager::HideControlsForScreen() {
    if (playerType == PlayerType::Car) {
        SetActive(carControlPnl, false);
    } else {
        PlayerControllStatus(false);
    }
    SetActive(playerCarActiveObjPnl, false);
}

void CanvasManager::RestoreControlsAfterScreen() {
    if (playerType == PlayerType::Car) {
        SetActive(carControlPnl, true);
    } else {
        PlayerControllStatus(true);
    }
    SetActive(playerCarActiveObjPnl, true);
}

void CanvasManager::OpenPlayerInventory() {
    SoundCollection::PlayEffect(SoundId::Click);
    PlayerInventory* bag = PlayerLookup::Bag();
    // Tested before any controls are hidden, or the player would be left with neither a screen nor
    // controls.
    if (!playerInventoryUIHandler || !bag) {
        engine::Log::Warning("No inventory screen or no bag: the inventory stays closed");
        return;
    }
    playerInventoryUIHandler->EnablePlayerInventory(bag->Items());
    HideControlsForScreen();
}

// Puts back the controls and switches off the inspection camera; the screen's own panel is not
// closed here.
void CanvasManager::ClosePlayerInventory() {
    SoundCollection::PlayEffect(SoundId::Click);
    SetCameraEnabled(inventoryCam, false);
    RestoreControlsAfterScreen();
}

void CanvasManager::OpenPawnShopInventory() {
    SoundCollection::PlayEffect(SoundId::Click);
    PlayerInventory* bag = PlayerLookup::Bag();
    if (!pawnShopUIHandler || !bag) {
        engine::Log::Warning("No pawn shop screen or no bag: the shop stays closed");
        return;
    }
    pawnShopUIHandler->EnablePlayerInventory(bag->Items());
    // Reached only once the shop has been given the bag's items, so an opening that fails leaves
    // the controls in place.
    HideControlsForScreen();
}

void CanvasManager::ClosePawnShopInventory() {
    SoundCollection::PlayEffect(SoundId::Click);
    SetCameraEnabled(inventoryCam, false);
    RestoreControlsAfterScreen();
}

void CanvasManager::OpenInHandInventory() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (inHandInventoryHandler) inHandInventoryHandler->ShowInventory();
}

void CanvasManager::CloseInHandInventory() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (!inHandInventoryHandler) return;
    // The chosen slot is read after the panel is hidden, so a choice settled during the hiding
    // still counts.
    inHandInventoryHandler->HideInventory();
    const std::string& chosen = inHandInventoryHandler->selectedSlotItemName;
    // An empty name and "Hand" both mean that no tool is held: the icon then shows its unpressed
    // face and the tool button goes. Any other name turns both on.
    const bool holdsItem = !chosen.empty() && chosen != "Hand";
    SetFace(handInventoryImg, holdsItem ? handInventoryPressSP : handInventoryUnPressSP);
    SetActive(selectedToolBtnObj, holdsItem);
}

// Only the reference changes. The tool held before gets no OnUnEquip from here, so a caller that
// needs it calls OnUnequipeTool first.
void CanvasManager::SelectTool(engine::Ref<IToolAction> tool) {
    currentToolAction = std::move(tool);
}

void CanvasManager::OnUnequipeTool() {
    if (!currentToolAction) return;
    currentToolAction->OnUnEquip();
    // Forgotten afterwards, so a second call does nothing and the tool button has nothing to
    // execute.
    currentToolAction.Reset();
}

void CanvasManager::OnToolBtnPress() {
    if (currentToolAction) currentToolAction->Execute();
}

// The pose saved here is the one ResetInventoryCamTransform returns to, so this must run before
// the player drags the view; otherwise the dragged pose becomes the starting one.
void CanvasManager::SetStartingTransformOfInventoryCam() {
    if (!inventoryCam) return;
    // Every screen with an inspection view calls this as it opens, and closes through
    // ClosePlayerInventory or ClosePawnShopInventory, which switch the camera off again.
    SetCameraEnabled(inventoryCam, true);
    inventoryCamPos = inventoryCam->GetTransform().LocalPosition();
    inventoryCamRot = inventoryCam->GetTransform().LocalRotation();
}

void CanvasManager::ResetInventoryCamTransform() {
    if (!inventoryCam) return;
    inventoryCam->GetTransform().SetLocalPosition(inventoryCamPos);
    inventoryCam->GetTransform().SetLocalRotation(inventoryCamRot);
}

// The model shown before is hidden first, whatever follows. An empty name stops there and keeps
// the reference, so SetSelectedModelStatus can show that model again. An unknown name clears the
// reference, and dragging then has no effect.
void CanvasManager::SetSelectedModel(const std::string& itemName) {
    if (selectedItemModel) selectedItemModel->Owner().SetActive(false);
    if (itemName.empty()) return;
    PlayerInventory* bag = PlayerLookup::Bag();
    PlayerInventoryModelHandler* model =
        bag ? bag->GetPlayerInventoryModelWithName(itemName) : nullptr;
    selectedItemModel = model;
    if (!model) {
        engine::Log::Warning("No preview model for '{}'", itemName);
        return;
    }
    // The quaternion takes w first, so this is no rotation. Together with the camera reset below,
    // each item is first seen from the same side, however the last one was turned.
    model->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model->Owner().SetActive(true);
    ResetInventoryCamTransform();
    SetActive(lightsObj, true);
}

// The lights follow the model, and without a selected model they are left as they are.
void CanvasManager::SetSelectedModelStatus(bool status) {
    if (!selectedItemModel) return;
    selectedItemModel->Owner().SetActive(status);
    SetActive(lightsObj, status);
}

void CanvasManager::HandleObjectRotate(const engine::PointerEvent& drag) {
    if (!selectedItemModel || !inventoryCam) return;
    // The camera circles the model; the model itself never turns.
    engine::Transform& camera = inventoryCam->GetTransform();
    const glm::vec3 pivot = selectedItemModel->GetTransform().Position();
    // Sideways movement circles the upright world axis. The camera's right axis is read only
    // afterwards, so the up and down movement uses the direction the camera has just been turned
    // to.
    camera.RotateAround(pivot, glm::vec3(0.0f, 1.0f, 0.0f), drag.delta.x * InspectDegreesPerPixel);
    camera.RotateAround(pivot, camera.Right(), -drag.delta.y * InspectDegreesPerPixel);
}

void CanvasManager::UnlockDoorLvl1Start(DoorHandler& door, std::shared_ptr<InventoryItem> item) {
    // Kept until the lock is picked or given up, because UnlockSuccessfulLvl1Door is not told
    // which door it opens.
    currentSelectedDoor = &door;
    if (!lpLockpicking) {
        engine::Log::Warning("No lockpicking panel: the door stays locked");
        return;
    }
    // The player stands at the lock while picking it: the pick's key would walk them away.
    HoldPlayer(true);
    HideControlsForScreen();
    lpLockpicking->Owner().SetActive(true);
    lpLockpicking->Activate(std::move(item));
}

void CanvasManager::CancelUnlockDoorLvl1() {
    // Forgotten first, so a success reported after the cancel finds no door and opens nothing.
    currentSelectedDoor.Reset();
    if (!lpLockpicking) return;
    if (lpLockpicking->anim) lpLockpicking->anim->Play("Deactivate");
    EndLockpicking();
}

void CanvasManager::UnlockSuccessfulLvl1Door() {
    if (DoorHandler* door = currentSelectedDoor.Get()) {
        // Cleared before the status change, so that DoorStatusChange meets a door that is already
        // unlocked.
        door->isLocked = false;
        door->DoorStatusChange();
        door->ShowDetails();
        currentSelectedDoor.Reset();
    }
    EndLockpicking();
}

// The shared end of success and cancel gives back what UnlockDoorLvl1Start took: the player's
// movement and the controls. Without a panel that start took neither, so there is nothing to
// return.
void CanvasManager::EndLockpicking() {
    if (!lpLockpicking) return;
    lpLockpicking->Deactivate();
    HoldPlayer(false);
    RestoreControlsAfterScreen();
}

// Each hold needs its release, or the player stays under scripted movement. Lockpicking and the
// sleep panel both use it.
void CanvasManager::HoldPlayer(bool held) {
    FPSControllerNewInputs* controller = PlayerLookup::Controller();
    if (!controller) return;
    controller->SetScriptedMove(held);
    // A key still held from the lock (A turns the cylinder and walks left) walks only once it
    // is pressed again: the player must not stride off as the lock gives.
    if (!held) controller->movementInput = glm::vec2(0.0f);
}

void CanvasManager::ShowArms(bool shown) {
    const FPSControllerNewInputs* controller = PlayerLookup::Controller();
    if (controller && controller->fpsModel) controller->fpsModel->SetActive(shown);
}

void CanvasManager::OpenLocationChangerPnl() {
    if (!locationChangerPanelHandler) {
        engine::Log::Warning("No location picker to open");
        return;
    }
    locationChangerPanelHandler->EnableLocationPnl();
    locationChangerPanelHandler->Owner().SetActive(true);
}

void CanvasManager::CloseLocationChangerPnl() {
    if (locationChangerPanelHandler) locationChangerPanelHandler->Owner().SetActive(false);
}

void CanvasManager::OpenSettingPnl() {
    SettingPanelHandler::Open(settingPnlHandler.Get());
}

// The panel is checked first, so a missing one cannot leave the player held with the arms hidden.
// Hiding the controls has an effect only on foot.
void CanvasManager::OpenSleepPnl() {
    if (!sleepPanelHandler) {
        engine::Log::Warning("No sleep panel to open");
        return;
    }
    PlayerControllStatus(false);
    HoldPlayer(true);
    ShowArms(false);
    sleepPanelHandler->Owner().SetActive(true);
    sleepPanelHandler->OpenSleepPnl();
}

// The player is released and the arms return even when the panel is missing. The close action
// comes last, so it finds the player already free, and it stays assigned for later closings until
// it is replaced.
void CanvasManager::CloseSleepPnl() {
    if (sleepPanelHandler) {
        sleepPanelHandler->CloseSleepPnl();
        sleepPanelHandler->Owner().SetActive(false);
    }
    HoldPlayer(false);
    ShowArms(true);
    // A copy, so an action that replaces itself still runs to its end.
    if (const std::function<void()> action = onSleepPnlCloseAction) action();
}

// Replaces the earlier action. An empty one switches it off, since CloseSleepPnl tests it before
// calling.
void CanvasManager::AssignOnSleepPnlCloseAction(std::function<void()> action) {
    onSleepPnlCloseAction = std::move(action);
}

// Null while the registry or its canvas is missing, so the result has to be tested before use.
CanvasManager* CanvasManager::Current() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->canvasManager.Get() : nullptr;
}

}  // namespace game
