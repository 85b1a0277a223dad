#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/frame/PlayerDestination.h"

namespace engine {
class TimelineDirector;
}

namespace game {

class FPSUIDrag;
class HouseItemDetailHandler;
class ItemDetailsCanvasHandler;
class LocationChangerInteractable;
class PawnShopInteractionHandler;
class VehicleComponentsContainer;
namespace ProwlmereZo {
class InteractableZo;
}

// The gameplay scene's game manager: spawns the player when the scene is created, owns the
// shared item and door cards, holds the main camera, passes the display's use and crouch
// buttons on to the player, and moves the player and the player's car between the three
// locations, at once or as a journey under the loading bar.
class GameManager : public engine::Component {
public:
    // Seconds of the loading bar that covers a journey.
    static constexpr float JourneyDuration = 3.0f;
    // Seconds (scaled) after the car is placed in the City before its engine runs again.
    static constexpr float CarRestartDelay = 0.5f;
    // Devices with less memory than this (MB) show no in-world advertising.
    static constexpr int AdPlacementMinMemoryMB = 2048;

    // Where the player is now.
    PlayerDestination playerDestination = PlayerDestination::Home;
    // The game's main camera.
    engine::Ref<engine::Camera> mainCamObj;
    engine::Template playerTemplate;
    // Where the player is spawned.
    engine::Ref<engine::SceneObject> playerStartingTrans;

    // The three locations' roots; only the current one is active.
    engine::Ref<engine::SceneObject> mainHouseObj;
    engine::Ref<engine::SceneObject> pawnShopObj;
    engine::Ref<engine::SceneObject> fullCityObj;
    // Where the player arrives, and where the player's car is parked, at each location.
    engine::Ref<engine::SceneObject> playerHousePos;
    engine::Ref<engine::SceneObject> playerPawnShopPos;
    engine::Ref<engine::SceneObject> carHousePos;
    engine::Ref<engine::SceneObject> carPawnShopPos;
    engine::Ref<engine::SceneObject> carCityPos;

    engine::Template itemDetailsCanvasTemplate;
    // The one item card, made at creation.
    engine::Ref<ItemDetailsCanvasHandler> itemDetailsCanvas;
    engine::Template houseItemDetailsCanvasTemplate;
    // The one door and window card, made at creation.
    engine::Ref<HouseItemDetailHandler> houseItemDetailsCanvas;
    // One icon per item type, by its value.
    std::vector<std::string> itemsTypeSP;

    // The arrest cut-scene.
    engine::Ref<engine::TimelineDirector> policeCutScene;
    // The location picker maps at home and at the pawn shop; tutorial steps hook their uses.
    engine::Ref<LocationChangerInteractable> HomeLocatoinChangerInteractable;
    engine::Ref<LocationChangerInteractable> PawnShopLocatoinChangerInteractable;
    // The pawn-shop owner and the speech bubble over him.
    engine::Ref<PawnShopInteractionHandler> pawnShopInteractionHandler;
    engine::Ref<engine::SceneObject> pawnShopManDialougeCanvasObj;
    engine::Ref<engine::Text> pawnShopManDialougeTxt;
    // The two in-world advertising placements.
    engine::Ref<engine::SceneObject> billboardAdsObj;
    engine::Ref<engine::SceneObject> offerAdsObj;
    // Cars the player may borrow after watching a rewarded advertisement.
    std::vector<engine::Ref<VehicleComponentsContainer>> rewardedVehicles;

    // The look-drag region of the display.
    engine::Ref<FPSUIDrag> fpsUIDrag;
    // What the player aims at now, kept by the player's interaction manager; none when nothing.
    engine::Ref<ProwlmereZo::InteractableZo> intractable;

    // Uses the current focus, if there is one.
    void OnIntrectionBtnPress();
    // The display's crouch and use buttons.
    void CrouchBtnAction();
    void InteractionBtnAction();

    // Sets the current location and travels there at once. A value that names no location is
    // stored and moves nothing.
    void SetPlayerStartingPosition(PlayerDestination destination);
    // Leave the current location and arrive at once. Arriving in the City puts the player at
    // the wheel of the own car; home and the pawn shop leave the player on foot.
    void GotoPlayerHouse();
    void GotoCity();
    void GotoPawnShop();
    // The same journeys as staged steps under the loading bar; at once when there is no bar.
    // Home and the pawn shop also lock the borrowed cars again.
    void GotoPlayerHouseOnPnlAction();
    void GotoCityOnPnlAction();
    void GotoPawnShopOnPnlAction();
    // Every borrowed car goes back, held still, to where it stood on its first frame, locked.
    void ResetRewardedVehicles();
    // Shows `txt` in the pawn-shop owner's bubble; an empty text hides the bubble and keeps the
    // text it had.
    void PawnShopManDialougeStautus(const std::string& txt);

    // The main camera's brain goes over to the next view at once (true) or eases into it.
    static void SetDefaultBlend(bool cut);

    // The first-frame rule for the in-world advertising on a device with this much memory.
    void ApplyAdPlacements(int systemMemoryMB);

    // Parks the player's car, or stands the player, at `target`, taken out of the world for the
    // move so it arrives standing still.
    void PlaceCar(const engine::Ref<engine::SceneObject>& target);
    void PlacePlayer(const engine::Ref<engine::SceneObject>& target);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void SpawnPlayer();
    void CreateDetailCards();

    // Hides what belongs to the current location when heading elsewhere; a journey to the
    // current location leaves everything shown.
    void LeaveFor(PlayerDestination destination);
    void LeaveCity();
    // The City's part of an arrival: at the wheel, the car parked, the world items shown.
    void ArriveInCity();
    // Runs the steps under the loading bar, or calls `immediate` when there is none. The steps
    // do nothing once this manager is gone.
    void Journey(std::vector<std::function<void(GameManager&)>> steps,
                 const std::function<void(GameManager&)>& immediate);
    // Gives the car its engine back once it has settled where it was parked.
    engine::Routine RestartCar();
};

}  // namespace game
