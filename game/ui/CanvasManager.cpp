#include "game/ui/CanvasManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/MethodTable.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSystem.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/ExtensionMethods.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/InteractableManager.h"

namespace game {
namespace {

[[maybe_unused]] const bool kCanvasManagerMethods = engine::MethodTable::Register<CanvasManager>(
    {{"SwitchToCar", &CanvasManager::SwitchToCar},
     {"SwitchToCarAfterRewarded", &CanvasManager::SwitchToCarAfterRewarded},
     {"SwitchToPlayer", &CanvasManager::SwitchToPlayer},
     {"PlayerControllStatus", &CanvasManager::PlayerControllStatus},
     {"MainCanvasGroupStatus", &CanvasManager::MainCanvasGroupStatus}});

// A hidden branch keeps its place but takes no touches; the group exists only while it is hidden,
// so a second hide reuses it and one show brings the branch back.
void HideBranch(engine::SceneObject& root, engine::Ref<engine::TransparencyGroup>& group,
                bool lockControls) {
    if (!group) group = root.GetComponent<engine::TransparencyGroup>();
    if (!group) group = &root.AddComponent<engine::TransparencyGroup>();
    group->SetAlpha(0.0f);
    group->blocksTouches = false;
    if (lockControls) group->interactable = false;
}

void ShowBranch(engine::Ref<engine::TransparencyGroup>& group) {
    if (!group) return;
    group->SetAlpha(1.0f);
    group->blocksTouches = true;
    group->interactable = true;
    group->GetEngine().Destroy(*group);
    group.Reset();
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

int CurrentMission(engine::Engine& engine) {
    const engine::Preferences* prefs = engine.Systems().Get<engine::Preferences>();
    return prefs ? prefs->GetInt("CurrentMission", 0) : 0;
}

}  // namespace

void CanvasManager::OnCreate() {
    playerType = PlayerType::Human;
}

void CanvasManager::OnFirstFrame() {
    if (SingletonManager::Instance && SingletonManager::Instance->gameManager) {
        mainCam = SingletonManager::Instance->gameManager->mainCamObj;
    }
}

void CanvasManager::PlayerControllStatus(bool status) {
    if (playerType != PlayerType::Human) return;
    if (status) {
        ShowBranch(playerControlPnlCanvasGroup);
    } else if (playerControlPnlCanvas) {
        HideBranch(*playerControlPnlCanvas, playerControlPnlCanvasGroup, true);
    }
}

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
    registry->rewardedSelectedVehicle = nullptr;
    EnterCar(*registry->mainVehicle);
    if (CurrentMission(GetEngine()) > 0) SoundCollection::PlayMusic(SoundId::CarBG);
}

void CanvasManager::SwitchToCarForRewarded(VehicleComponentsContainer& car) {
    SoundCollection::PlayMusic(SoundId::CarBG);
    SingletonManager* registry = SingletonManager::Instance.Get();
    if (!registry) return;
    // With no advertising service to watch first, a locked car unlocks at once.
    registry->rewardedSelectedVehicle = &car;
    SwitchToCarAfterRewarded();
    car.IsRewardedWatched = true;
}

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
    playerType = PlayerType::Car;
}

void CanvasManager::SwitchToPlayer() {
    SingletonManager* registry = SingletonManager::Instance.Get();
    if (!registry) return;
    const bool rewarded = static_cast<bool>(registry->rewardedSelectedVehicle);
    VehicleComponentsContainer* car =
        rewarded ? registry->rewardedSelectedVehicle.Get() : registry->mainVehicle.Get();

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
        if (car && car->playerExitTrans) {
            ExtensionMethods::TeleportTo(player.GetTransform(),
                                         car->playerExitTrans->GetTransform());
        }
    }
    ForgetFocus();
    if (rewarded) registry->rewardedSelectedVehicle = nullptr;
}

void CanvasManager::ForgetFocus() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (registry && registry->mainPlayer && registry->mainPlayer->interactableManager) {
        registry->mainPlayer->interactableManager->ResetIntractable();
    }
}

}  // namespace game
