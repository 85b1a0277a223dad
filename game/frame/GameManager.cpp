/*
 * Spawns the player and the cards, then moves player and car between the three locations. The
 * direct Goto methods hide the old place through LeaveFor, show the new one, place car or player,
 * and only then update `playerDestination` and raise the time event. The OnPnlAction methods cut
 * that same order into steps that Journey hands to the loading bar. `playerDestination` ties it
 * together: LeaveFor reads it to learn what to hide, so in a journey it must keep the old value
 * until the arrival step.
 */
#include "game/frame/GameManager.h"

#include <utility>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/WaitForSeconds.h"
#include "engine/vehicle/CarController.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/ExtensionMethods.h"
#include "game/frame/LoadingController.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDetailsCanvasHandler.h"
#include "game/items/ItemsManager.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/npc/AISpawner.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/FPSUIDrag.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/services/AdsHandler.h"
#include "game/services/BillboardAdsHandler.h"
#include "game/services/FarwaterDataManager.h"
#include "game/time/LightingManager.h"
#include "game/ui/CanvasManager.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/InteractableZo.h"

namespace game {
namespace {

// Asked for on each use and not stored, so the helpers below give null whenever the registry or
// the part they look for is absent, and callers skip that piece of work.
SingletonManager* Registry() {
    return SingletonManager::Instance.Get();
}

CanvasManager* Canvas() {
    SingletonManager* registry = Registry();
    return registry ? registry->canvasManager.Get() : nullptr;
}

VehicleComponentsContainer* OwnCar() {
    SingletonManager* registry = Registry();
    return registry ? registry->mainVehicle.Get() : nullptr;
}

// An unset reference is skipped, so a scene without one of these objects needs no check at the
// call.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

AISpawner* Spawner() {
    SingletonManager* registry = Registry();
    return registry ? registry->aiSpawner.Get() : nullptr;
}

engine::SceneObject* WorldItems() {
    SingletonManager* registry = Registry();
    if (!registry || !registry->itemsManager) return nullptr;
    return registry->itemsManager->iniItemsContainer.Get();
}

}  // namespace

void GameManager::OnCreate() {
    SpawnPlayer();
    CreateDetailCards();
}

void GameManager::SpawnPlayer() {
    if (!playerTemplate.IsSet()) {
        engine::Log::Error("The game manager has no player template; no player is spawned");
        return;
    }
    glm::vec3 position(0.0f);
    // glm's constructor takes w first, so this is the identity. Without a start object the player
    // appears unrotated at the world origin.
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (playerStartingTrans) {
        position = playerStartingTrans->GetTransform().Position();
        rotation = playerStartingTrans->GetTransform().Rotation();
    }
    engine::SceneObject& player =
        GetEngine().Instantiate(playerTemplate, nullptr, position, rotation);
    PlayerScriptsContainer* scripts = player.GetComponent<PlayerScriptsContainer>();
    // The object is already in the scene by now. Returning here leaves it there, but the registry,
    // the inventory manager and the drag region are not given it.
    if (!scripts) {
        engine::Log::Error("The player template '{}' has no PlayerScriptsContainer",
                           playerTemplate.Name());
        return;
    }
    // The player exists only from this point, so whatever refers to its parts is wired here and
    // cannot be set up in the scene beforehand.
    if (SingletonManager* registry = Registry()) {
        registry->mainPlayer = scripts;
        if (registry->inventoryManager) {
            registry->inventoryManager->PlayerInventory = scripts->playerInventory;
        }
    }
    if (fpsUIDrag) fpsUIDrag->fpsController = scripts->fpsController;
}

void GameManager::CreateDetailCards() {
    const glm::vec3 origin(0.0f);
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    if (itemDetailsCanvasTemplate.IsSet()) {
        engine::SceneObject& card =
            GetEngine().Instantiate(itemDetailsCanvasTemplate, nullptr, origin, identity);
        itemDetailsCanvas = card.GetComponent<ItemDetailsCanvasHandler>();
        card.SetActive(false);
        if (itemDetailsCanvas) {
            // With no icons configured an empty name is passed, as reading element 0 of an empty
            // list would be undefined.
            itemDetailsCanvas->SetDetails("", "", "", itemsTypeSP.empty() ? "" : itemsTypeSP[0]);
        }
    }
    if (houseItemDetailsCanvasTemplate.IsSet()) {
        engine::SceneObject& card =
            GetEngine().Instantiate(houseItemDetailsCanvasTemplate, nullptr, origin, identity);
        houseItemDetailsCanvas = card.GetComponent<HouseItemDetailHandler>();
        card.SetActive(false);
        if (houseItemDetailsCanvas) houseItemDetailsCanvas->SetDetails("", "", "", false, false);
    }
}

void GameManager::OnIntrectionBtnPress() {
    engine::Log::Info("ButtonPress");
    if (intractable) intractable->OnIntraction();
}

void GameManager::CrouchBtnAction() {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller()) controller->HandleCrouch();
}

// Goes through the player's controller, whereas OnIntrectionBtnPress uses the focus in
// `intractable` directly.
void GameManager::InteractionBtnAction() {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller())
        controller->HandleInteractionInput();
}

void GameManager::OnFirstFrame() {
    ApplyAdPlacements(engine::Device::SystemMemoryMB());
}

// The limit itself passes: 2048 goes on to the switches below, 2047 hides both placements. With
// enough memory but no FarwaterDataManager, neither placement is touched.
void GameManager::ApplyAdPlacements(int systemMemoryMB) {
    // Below this the placements cost more than they bring. Otherwise they stay as the scene has
    // them until remote switches say otherwise.
    if (systemMemoryMB < AdPlacementMinMemoryMB) {
        Show(billboardAdsObj, false);
        Show(offerAdsObj, false);
        return;
    }
    if (!FarwaterDataManager::Instance) return;
    const ServerGameData& data = FarwaterDataManager::Instance->_ServerGameData;
    // `isInterstialAdShow` gates both placements. With BillboardAdShow true and it false, the
    // billboard is hidden and its handler is never initialised.
    const bool billboard = data.BillboardAdShow && data.isInterstialAdShow;
    BillboardAdsHandler* billboards =
        billboardAdsObj ? billboardAdsObj->GetComponent<BillboardAdsHandler>() : nullptr;
    if (billboard && billboards) {
        // Coming back from the advertiser's page must not bring an app-open advert.
        billboards->Initialize(mainCamObj, [] {
            if (AdsHandler::Instance) AdsHandler::Instance->IsAdshowing = true;
        });
    }
    Show(billboardAdsObj, billboard);
    Show(offerAdsObj, data.OfferAdShow && data.isInterstialAdShow);
}

void GameManager::SetPlayerStartingPosition(PlayerDestination destination) {
    playerDestination = destination;
    switch (destination) {
        case PlayerDestination::Home:
            GotoPlayerHouse();
            return;
        case PlayerDestination::City:
            GotoCity();
            return;
        case PlayerDestination::PawnShop:
            GotoPawnShop();
            return;
    }
    // Each named location returns from its case, so only a value outside the enumerators, such as
    // one cast from an integer, gets this far.
    engine::Log::Warning("Location {} is none of the game's; the player stays where they are",
                         static_cast<int>(destination));
}

// LeaveFor has to come first, while `playerDestination` still names the place being left. The time
// event comes last because its listeners pick by the current location, as in ArriveInCity.
void GameManager::GotoPlayerHouse() {
    LeaveFor(PlayerDestination::Home);
    Show(mainHouseObj, true);
    PlaceCar(carHousePos);
    PlacePlayer(playerHousePos);
    playerDestination = PlayerDestination::Home;
    LightingManager::RaiseCurrentTimeEvent();
}

void GameManager::GotoPawnShop() {
    LeaveFor(PlayerDestination::PawnShop);
    Show(pawnShopObj, true);
    PlaceCar(carPawnShopPos);
    PlacePlayer(playerPawnShopPos);
    playerDestination = PlayerDestination::PawnShop;
    LightingManager::RaiseCurrentTimeEvent();
}

// Does not set the location or raise the time event itself: ArriveInCity does both, and the staged
// journey shares it.
void GameManager::GotoCity() {
    LeaveFor(PlayerDestination::City);
    Show(fullCityObj, true);
    ArriveInCity();
}

// The staged form of GotoPlayerHouse. The location changes only in the last step, so LeaveFor in
// the first still sees where the player came from.
void GameManager::GotoPlayerHouseOnPnlAction() {
    Journey({
                [](GameManager& m) {
                    // Set before LeaveFor because leaving the City switches the view from car to
                    // player; with a cut that change happens at once. The last step restores
                    // easing.
                    SetDefaultBlend(true);
                    m.LeaveFor(PlayerDestination::Home);
                },
                [](GameManager& m) {
                    Show(m.mainHouseObj, true);
                    if (CanvasManager* canvas = Canvas()) canvas->PlayerControllStatus(true);
                },
                [](GameManager& m) {
                    m.PlaceCar(m.carHousePos);
                    m.PlacePlayer(m.playerHousePos);
                    m.playerDestination = PlayerDestination::Home;
                    SetDefaultBlend(false);
                    LightingManager::RaiseCurrentTimeEvent();
                    m.ResetRewardedVehicles();
                },
            },
            [](GameManager& m) {
                // Without a loading bar the blend style is left alone, and the borrowed cars are
                // still reset after the arrival.
                m.GotoPlayerHouse();
                m.ResetRewardedVehicles();
            });
}

// Same staging as GotoPlayerHouseOnPnlAction. A change to the order of steps in one belongs in the
// other too.
void GameManager::GotoPawnShopOnPnlAction() {
    Journey({
                [](GameManager& m) {
                    SetDefaultBlend(true);
                    m.LeaveFor(PlayerDestination::PawnShop);
                },
                [](GameManager& m) {
                    Show(m.pawnShopObj, true);
                    if (CanvasManager* canvas = Canvas()) canvas->PlayerControllStatus(true);
                },
                [](GameManager& m) {
                    m.PlaceCar(m.carPawnShopPos);
                    m.PlacePlayer(m.playerPawnShopPos);
                    m.playerDestination = PlayerDestination::PawnShop;
                    SetDefaultBlend(false);
                    LightingManager::RaiseCurrentTimeEvent();
                    m.ResetRewardedVehicles();
                },
            },
            [](GameManager& m) {
                m.GotoPawnShop();
                m.ResetRewardedVehicles();
            });
}

// Easing returns in a step of its own, after ArriveInCity has switched the view to the car, so
// that switch still falls under the cut. Unlike the other two journeys, this one leaves the
// borrowed cars as they are.
void GameManager::GotoCityOnPnlAction() {
    Journey({
                [](GameManager& m) {
                    SetDefaultBlend(true);
                    m.LeaveFor(PlayerDestination::City);
                },
                [](GameManager& m) { Show(m.fullCityObj, true); },
                [](GameManager& m) { m.ArriveInCity(); },
                [](GameManager&) { SetDefaultBlend(false); },
            },
            [](GameManager& m) { m.GotoCity(); });
}

// `steps` is taken by value so that each function can be moved into its staged wrapper.
// `immediate` must do the whole journey by itself, since none of the steps run in that case.
void GameManager::Journey(std::vector<std::function<void(GameManager&)>> steps,
                          const std::function<void(GameManager&)>& immediate) {
    LoadingController* loading = LoadingController::Instance.Get();
    if (!loading) {
        immediate(*this);
        return;
    }
    // The bar outlives the scene; a step that lands after this manager is gone does nothing.
    const engine::Ref<GameManager> self = this;
    std::vector<LoadingController::StagedStep> staged;
    staged.reserve(steps.size());
    for (auto& step : steps) {
        // Each wrapper holds its own copy of `self` and checks it when it runs, so a manager
        // destroyed halfway through stops the remaining steps too.
        staged.emplace_back([self, step = std::move(step)] {
            if (GameManager* manager = self.Get()) step(*manager);
        });
    }
    loading->LoadingValuesHandling(JourneyDuration, std::move(staged));
}

// Entries whose car is gone are skipped. Clearing `IsRewardedWatched` is what locks a car again.
void GameManager::ResetRewardedVehicles() {
    for (const engine::Ref<VehicleComponentsContainer>& car : rewardedVehicles) {
        if (!car) continue;
        if (engine::RigidBody* body = car->GetComponent<engine::RigidBody>()) {
            // Made kinematic before the move, so forces and leftover speed no longer carry the car
            // away from its starting place.
            body->SetKinematic(true);
        }
        car->ResetStartingPos();
        car->IsRewardedWatched = false;
    }
}

void GameManager::PawnShopManDialougeStautus(const std::string& txt) {
    if (txt.empty()) {
        Show(pawnShopManDialougeCanvasObj, false);
        return;
    }
    // Written before the bubble is shown, so the previous line is not seen first.
    if (pawnShopManDialougeTxt) pawnShopManDialougeTxt->text = txt;
    Show(pawnShopManDialougeCanvasObj, true);
}

// Works from the location being left: heading from Home to PawnShop hides `mainHouseObj` and
// nothing else. Showing the new place and updating `playerDestination` are left to the caller. The
// early return matters most in the City, where a trip to the City would otherwise put the player
// out of the car and deactivate the AI.
void GameManager::LeaveFor(PlayerDestination destination) {
    if (destination == playerDestination) return;
    switch (playerDestination) {
        case PlayerDestination::Home:
            Show(mainHouseObj, false);
            break;
        case PlayerDestination::PawnShop:
            Show(pawnShopObj, false);
            break;
        case PlayerDestination::City:
            LeaveCity();
            break;
    }
}

void GameManager::LeaveCity() {
    // Out of the car before anything of the City goes, so the player is never left inside a
    // hidden car.
    if (CanvasManager* canvas = Canvas()) canvas->SwitchToPlayer();
    if (AISpawner* spawner = Spawner()) spawner->AllAIDeactivation();
    // The world items have a container of their own, switched separately from the City's root here
    // and in ArriveInCity.
    if (engine::SceneObject* items = WorldItems()) items->SetActive(false);
    Show(fullCityObj, false);
}

// Expects the City's root to be shown already; both callers do that first. The player is not
// placed separately, because the switch to the car puts them at the wheel.
void GameManager::ArriveInCity() {
    if (CanvasManager* canvas = Canvas()) canvas->SwitchToCar();
    PlaceCar(carCityPos);
    playerDestination = PlayerDestination::City;
    if (AISpawner* spawner = Spawner()) spawner->AllAIActivation();
    // Once the City is the location, so the music picked is the City's and not that of the
    // place just left.
    LightingManager::RaiseCurrentTimeEvent();
    if (engine::SceneObject* items = WorldItems()) items->SetActive(true);
    // PlaceCar has just switched the car off and on, so its engine is started afterwards, by a
    // routine that lets this call return at once.
    StartRoutine(RestartCar());
}

engine::Routine GameManager::RestartCar() {
    co_await engine::WaitForSeconds(CarRestartDelay);
    // Looked up after the wait and not before, as the car may have gone in the meantime.
    if (VehicleComponentsContainer* car = OwnCar(); car && car->vehicleController) {
        car->vehicleController->StartEngine();
    }
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    // A missing preference reads as 0 and starts no car music; 1 or more does. This comes
    // CarRestartDelay after the time event, so it follows the music picked on arrival.
    if (prefs && prefs->GetInt("CurrentMission", 0) > 0) SoundCollection::PlayMusic(SoundId::CarBG);
}

// Without a car or a target nothing moves, and the car's active state is not touched.
void GameManager::PlaceCar(const engine::Ref<engine::SceneObject>& target) {
    VehicleComponentsContainer* car = OwnCar();
    if (!car || !target) return;
    // Taken out of the world for the move, so it arrives standing still.
    engine::SceneObject& object = car->Owner();
    object.SetActive(false);
    // TeleportTo writes the target's world rotation into the car's local rotation, so the two
    // match only while the car has no rotated parent.
    ExtensionMethods::TeleportTo(object.GetTransform(), target->GetTransform());
    object.SetActive(true);
}

// Only the capsule is switched off for the move; the player object stays active, so its other
// components are not disabled. The capsule ends up enabled even if it was off before the call.
void GameManager::PlacePlayer(const engine::Ref<engine::SceneObject>& target) {
    PlayerScriptsContainer* player = PlayerLookup::Player();
    if (!player || !target) return;
    engine::CharacterCollider* capsule = player->characterController.Get();
    if (capsule) capsule->SetEnabled(false);
    ExtensionMethods::TeleportTo(player->GetTransform(), target->GetTransform());
    if (capsule) capsule->SetEnabled(true);
}

// Changes the style alone and leaves the rest of the default blend as it is. The setting lasts
// until the next call, so each journey that asks for a cut must end with false; otherwise later
// view changes would keep cutting and CameraBlendEventHandler would have no blend to show the body
// in.
void GameManager::SetDefaultBlend(bool cut) {
    SingletonManager* registry = Registry();
    if (!registry || !registry->mainCamBrain) return;
    registry->mainCamBrain->defaultBlend.style =
        cut ? engine::CameraBlendStyle::Cut : engine::CameraBlendStyle::EaseInOut;
}

}  // namespace game
