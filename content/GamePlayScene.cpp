#include "content/GamePlayScene.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "content/AdsPackage.h"
#include "content/CarTemplates.h"
#include "content/CityBuilder.h"
#include "content/CityNavigation.h"
#include "content/DetailCards.h"
#include "content/HomeBuilder.h"
#include "content/ItemCatalogue.h"
#include "content/PawnShopBuilder.h"
#include "content/PlayerHud.h"
#include "content/PlayerTemplate.h"
#include "content/RentAThugPanel.h"
#include "content/TypeIcons.h"
#include "content/WorldItemTemplate.h"
#include "engine/anim/TimelineDirector.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/RenderTexture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneReader.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarCamera.h"
#include "game/economy/PawnShopInteractionHandler.h"
#include "game/economy/PawnShopManager.h"
#include "game/frame/CameraBlendEventHandler.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/InventoryItemLayer.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemsManager.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/missions/MissionManager.h"
#include "game/services/AdTimerScript.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/LocationChangerInteractable.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseManager.h"

namespace content {
namespace {

// The story's missions, each a list of task objects.
constexpr const char* kMissionsFile = "missions/Missions.json";
constexpr const char* kPoliceCutSceneFile = "cutscenes/PoliceArrest.json";
constexpr const char* kOfficerFile = "templates/characters/PoliceOfficer.json";
constexpr const char* kResidentFile = "templates/characters/Resident.json";

// Before everything else in the scene, which may reach the managers through the registry as
// soon as it is created.
constexpr int kRegistryExecutionOrder = -1000;

// Home and the pawn shop lie far out of sight of the City and of each other.
const glm::vec3 kHomeOrigin{500.0f, 0.0f, 0.0f};
const glm::vec3 kPawnShopOrigin{-500.0f, 0.0f, 0.0f};
// Under the world, out of every view: where the inventory screen shows its item previews.
const glm::vec3 kPreviewStage{0.0f, -500.0f, 0.0f};
// The inspection camera looks at the previews from this far in front of them.
constexpr float kPreviewCameraDistance = 2.0f;
// The inspection camera's picture, at the inventory screen's preview area's size and colour.
constexpr int kPreviewPictureWidth = 760;
constexpr int kPreviewPictureHeight = 560;
const glm::vec4 kPreviewBackdrop{0.12f, 0.14f, 0.18f, 1.0f};

// A place a location builder names as a direct child of its root.
engine::SceneObject* NamedPlace(engine::SceneObject& root, std::string_view name) {
    engine::Transform* place = root.GetTransform().Find(name);
    if (!place) {
        engine::Log::Error("The location \"{}\" has no \"{}\"", root.Name(), name);
        return nullptr;
    }
    return &place->Owner();
}

// The player's own car, parked in the City, and the follow camera that shows it while driven.
game::VehicleComponentsContainer& SpawnOwnCar(engine::Scene& scene, const engine::SceneObject& at) {
    const engine::Transform& park = at.GetTransform();
    engine::SceneObject& car =
        scene.GetEngine().Instantiate(OwnCarTemplate(), nullptr, park.Position(), park.Rotation());
    return *car.GetComponent<game::VehicleComponentsContainer>();
}

engine::CarCamera& BuildVehicleCamera(engine::Scene& scene) {
    engine::SceneObject& rig = scene.CreateObject("vehicleCam");
    // Above the player's view, so the brain blends to it whenever it is switched on.
    rig.AddComponent<engine::VirtualCamera>().priority = 20;
    auto& follow = rig.AddComponent<engine::CarCamera>();
    rig.SetActive(false);
    return follow;
}

// The cars a rewarded advertisement lends, at their places in the City.
std::vector<engine::Ref<game::VehicleComponentsContainer>> ParkBorrowedCars(
    engine::Scene& scene, engine::SceneObject& city) {
    std::vector<engine::Ref<game::VehicleComponentsContainer>> cars;
    for (int variant = 0; variant < kBorrowedCarVariants; ++variant) {
        const engine::SceneObject* place =
            NamedPlace(city, "borrowedCarPos" + std::to_string(variant + 1));
        if (!place) continue;
        const engine::Transform& park = place->GetTransform();
        engine::SceneObject& car = scene.GetEngine().Instantiate(
            BorrowedCarTemplate(variant), &city.GetTransform(), park.Position(), park.Rotation());
        cars.emplace_back(car.GetComponent<game::VehicleComponentsContainer>());
    }
    return cars;
}

}  // namespace

void BuildGamePlayScene(engine::Scene& scene, const GamePlayFiles& files) {
    engine::Engine& engine = scene.GetEngine();
    engine.GetLifecycle().SetExecutionOrder(typeid(game::SingletonManager),
                                            kRegistryExecutionOrder);
    auto& registry = scene.CreateObject("SingletonManager").AddComponent<game::SingletonManager>();
    registry.storageManager =
        &scene.CreateObject("storageManager").AddComponent<game::StorageManager>();
    // A newcomer can break in from the first minute: a crowbar on the first hand slot and a
    // lock pick in the bag.
    registry.storageManager->newGameTools = {game::HouseItemType::Crowbar,
                                             game::HouseItemType::SimpleLockPick};
    registry.storageManager->newGameHandItems = {"Crowbar", "", ""};

    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The first-person arms hang a few centimetres in front of the eye.
    camera.nearClip = 0.05f;
    // The inventory previews are for the inspection camera alone.
    camera.cullingMask = ~game::InventoryItemLayer::Mask();
    registry.mainCamBrain = &cameraObject.AddComponent<engine::CameraBrain>();

    engine::SceneObject& sun = scene.CreateObject("Directional Light");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    engine::SceneObject& city = BuildCity(scene);
    BuildCityNavigation(scene, city, registry, files.officer, files.resident);
    engine::SceneObject& home = BuildHome(scene, kHomeOrigin);
    engine::SceneObject& pawnShop = BuildPawnShop(scene, kPawnShopOrigin);
    // The game always starts in the City.
    home.SetActive(false);
    pawnShop.SetActive(false);

    auto& items = scene.CreateObject("itemsManager").AddComponent<game::ItemsManager>();
    FillItemsManager(items);
    items.itemTemplate = WorldItemTemplate();
    engine::SceneObject& previews = scene.CreateObject("inventoryItemsMeshContainer");
    previews.GetTransform().SetPosition(kPreviewStage);
    items.inventoryItemsMeshContainer = &previews;
    registry.itemsManager = &items;

    auto& houses = scene.CreateObject("houseManager").AddComponent<game::HouseManager>();
    for (game::HouseHandler* house : city.GetComponentsInChildren<game::HouseHandler>(true))
        houses.houses.push_back(house);
    registry.houseManager = &houses;

    registry.inventoryManager =
        &scene.CreateObject("inventoryManager").AddComponent<game::InventoryManager>();

    auto& canvasManager = scene.CreateObject("canvasManager").AddComponent<game::CanvasManager>();
    registry.canvasManager = &canvasManager;
    registry.vehicleCam = &BuildVehicleCamera(scene);
    // The pose the inventory screens orbit about the selected preview.
    engine::SceneObject& inspection = scene.CreateObject("inventoryCam", &previews.GetTransform());
    inspection.GetTransform().SetLocalPosition({0.0f, 0.0f, -kPreviewCameraDistance});
    canvasManager.inventoryCam = &inspection;
    // It draws the selected preview into the inventory screen's picture while the screen is open.
    auto& inspectionCamera = inspection.AddComponent<engine::Camera>();
    inspectionCamera.targetTexture =
        engine::RenderTexture::Create(kPreviewPictureWidth, kPreviewPictureHeight);
    inspectionCamera.cullingMask = game::InventoryItemLayer::Mask();
    inspectionCamera.clear = engine::CameraClear::SolidColor;
    inspectionCamera.backgroundColor = kPreviewBackdrop;
    // Narrow, so a hand-sized item fills much of the picture from where the camera stands.
    inspectionCamera.fieldOfView = 30.0f;
    inspectionCamera.nearClip = 0.05f;
    inspectionCamera.SetEnabled(false);

    auto& gameManager = scene.CreateObject("gameManager").AddComponent<game::GameManager>();
    gameManager.mainCamObj = &camera;
    gameManager.playerTemplate = PlayerTemplate();
    gameManager.playerStartingTrans = NamedPlace(city, "playerStartingTrans");
    gameManager.fullCityObj = &city;
    gameManager.mainHouseObj = &home;
    gameManager.pawnShopObj = &pawnShop;
    gameManager.carCityPos = NamedPlace(city, "carCityPos");
    gameManager.carHousePos = NamedPlace(home, "carHousePos");
    gameManager.playerHousePos = NamedPlace(home, "playerHousePos");
    gameManager.carPawnShopPos = NamedPlace(pawnShop, "carPawnShopPos");
    gameManager.playerPawnShopPos = NamedPlace(pawnShop, "playerPawnShopPos");
    if (engine::SceneObject* map = NamedPlace(home, "HomeLocationPicker"))
        gameManager.HomeLocatoinChangerInteractable =
            map->GetComponent<game::LocationChangerInteractable>();
    if (engine::SceneObject* keeper = NamedPlace(pawnShop, "ShopKeeper")) {
        gameManager.pawnShopInteractionHandler =
            keeper->GetComponent<game::PawnShopInteractionHandler>();
        if (engine::Transform* bubble =
                keeper->GetTransform().Find("pawnShopManDialougeCanvasObj")) {
            gameManager.pawnShopManDialougeCanvasObj = &bubble->Owner();
            if (engine::Transform* line = bubble->Find("Face/pawnShopManDialougeTxt"))
                gameManager.pawnShopManDialougeTxt = line->Owner().GetComponent<engine::Text>();
        }
    }
    if (engine::SceneObject* opener = NamedPlace(pawnShop, "pawnShopManager"))
        registry.pawnShopManager = opener->GetComponent<game::PawnShopManager>();
    if (engine::SceneObject* map = NamedPlace(pawnShop, "PawnShopLocationPicker"))
        gameManager.PawnShopLocatoinChangerInteractable =
            map->GetComponent<game::LocationChangerInteractable>();
    gameManager.itemsTypeSP = TypeIconNames();
    gameManager.itemDetailsCanvasTemplate = ItemDetailsCardTemplate();
    gameManager.houseItemDetailsCanvasTemplate = HouseItemDetailsCardTemplate();
    gameManager.fpsUIDrag = BuildPlayerHud(scene, &gameManager, canvasManager);
    registry.gameManager = &gameManager;
    if (gameManager.carCityPos) {
        registry.mainVehicle = &SpawnOwnCar(scene, *gameManager.carCityPos);
    }
    gameManager.rewardedVehicles = ParkBorrowedCars(scene, city);
    BuildAdPlacements(scene, city, gameManager);
    registry.adTimerScript = &BuildAdTimer(scene);

    registry.cameraBlendEventHandler = &scene.CreateObject("cameraBlendEventHandler")
                                            .AddComponent<game::CameraBlendEventHandler>();
    registry.cameraBlendEventHandler->cameraBrain = registry.mainCamBrain;

    // Last, so the files' references reach every object of the scene.
    if (files.policeCutScene.IsSet()) {
        engine::TimelineDirector* arrest =
            engine.Instantiate(files.policeCutScene).GetComponent<engine::TimelineDirector>();
        gameManager.policeCutScene = arrest;
        // The arrest ends on the checkpoint panel.
        if (arrest) {
            const engine::Ref<game::CanvasManager> display = &canvasManager;
            arrest->stopped.Add([display] {
                if (display) display->OpenCheckPointPnlAfterArrested();
            });
        }
    }
    if (files.missions.IsSet()) {
        registry.missionManager =
            engine.Instantiate(files.missions).GetComponent<game::MissionManager>();
    }
}

engine::SceneManager::Reader GamePlaySceneReader() {
    return [](engine::Engine& engine) -> engine::Result<engine::SceneManager::Builder> {
        GamePlayFiles files;
        for (const auto& [file, slot] :
             {std::pair{kMissionsFile, &files.missions},
              std::pair{kPoliceCutSceneFile, &files.policeCutScene},
              std::pair{kOfficerFile, &files.officer}, std::pair{kResidentFile, &files.resident}}) {
            engine::Result<engine::Template> read = engine::SceneReader::TemplateFile(engine, file);
            if (!read) return engine::Result<engine::SceneManager::Builder>::Fail(read.Error());
            *slot = *read;
        }
        // The computer's job board reads its file as the scene is built; a broken one is found
        // here all the same.
        if (const auto jobs = engine::SceneReader::TemplateFile(engine, kRentAThugJobsFile); !jobs)
            return engine::Result<engine::SceneManager::Builder>::Fail(jobs.Error());
        return engine::SceneManager::Builder(
            [files = std::move(files)](engine::Scene& scene) { BuildGamePlayScene(scene, files); });
    };
}

}  // namespace content
