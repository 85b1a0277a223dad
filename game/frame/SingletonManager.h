#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/CarCamera.h"
#include "game/frame/StorageManager.h"

namespace game {

class AdTimerScript;
class AIManager;
class AISpawner;
class CameraBlendEventHandler;
class CanvasManager;
class GameManager;
class HouseManager;
class InventoryManager;
class ItemsManager;
class LightingManager;
class MissionManager;
class PawnShopManager;
class PlayerScriptsContainer;
class TutorialManager;
class VehicleComponentsContainer;

// The gameplay scene's registry: every component there reaches the managers through it. Its
// creation step runs before every other one in the scene (the scene gives it the lowest
// execution order), so the registry is in place when the others are created.
class SingletonManager : public engine::Component {
public:
    // The registry of the loaded gameplay scene. Not cleared when the scene unloads: a destroyed
    // registry counts as none, and the next scene's takes its place.
    static inline engine::Ref<SingletonManager> Instance;

    engine::Ref<GameManager> gameManager;
    engine::Ref<CanvasManager> canvasManager;
    engine::Ref<StorageManager> storageManager;
    engine::Ref<InventoryManager> inventoryManager;
    engine::Ref<ItemsManager> itemsManager;
    engine::Ref<HouseManager> houseManager;
    engine::Ref<PawnShopManager> pawnShopManager;
    // The story's missions and the player's progress through them.
    engine::Ref<MissionManager> missionManager;
    engine::Ref<AIManager> aiManager;
    // The characters of the City.
    engine::Ref<AISpawner> aiSpawner;
    // The day-night clock.
    engine::Ref<LightingManager> lightingManager;
    // Paces the scene's adverts.
    engine::Ref<AdTimerScript> adTimerScript;
    // The spawned player's components, set by the game manager.
    engine::Ref<PlayerScriptsContainer> mainPlayer;
    // The follow camera used while driving; at creation it is given the game manager's camera.
    engine::Ref<engine::CarCamera> vehicleCam;
    // The player's own car.
    engine::Ref<VehicleComponentsContainer> mainVehicle;
    // The borrowed car being driven, set by the display; none otherwise.
    engine::Ref<VehicleComponentsContainer> rewardedSelectedVehicle;
    engine::Ref<CameraBlendEventHandler> cameraBlendEventHandler;
    // The main camera's brain; travel switches its default blend.
    engine::Ref<engine::CameraBrain> mainCamBrain;
    // Points the lessons at the display's buttons.
    engine::Ref<TutorialManager> tutorialManager;

protected:
    void OnCreate() override;
};

}  // namespace game
