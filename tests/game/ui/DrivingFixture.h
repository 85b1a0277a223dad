/*
 * Builds a small driving world on top of the player fixture, for tests to derive from. The
 * constructor registers the task pool and data folder with the engine and leaves a callback with
 * the base; loading the scene runs that callback, BuildWorld, which creates the objects and enters
 * them in the singleton registry. LoadWorld then points the game manager at the same objects, and
 * StartInCity adds one frame on top. The accessors read the registry or the refs that BuildWorld
 * fills, so they may be used only after one of those two calls.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TaskPool.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingController.h"
#include "game/frame/MainThreadQueue.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/ItemsManager.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/ui/CanvasManager.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/player/PlayerFixture.h"

namespace game::test {

// The player's world reduced to what walking, driving and travel touch: the three location roots
// (only the City shown), where the player arrives and the car parks at each, the own car and one
// borrowed car on the floor, the follow camera, the display's driving and on-foot panels, and the
// world-items container, and a new saved game. With `withLoadingBar_` the scene also has the
// loading bar and the main-thread queue, as when the game was started from the splash.
class DrivingFixture : public PlayerFixture {
protected:
    DrivingFixture() {
        // The reset is a static call, so the queue's state is shared by the tests of one process.
        // Clearing it at both ends keeps work queued by one test out of the next.
        MainThreadQueue::Reset();
        engine_.Systems().Add(pool_);
        engine_.Systems().Add(dataFolder_);
        // This only stores the callback. BuildWorld runs later, inside Load(), so a derived test
        // can still set `withLoadingBar_` in its own constructor or SetUp.
        extras_ = [this](engine::Scene& scene) { BuildWorld(scene); };
    }
    ~DrivingFixture() override {
        // The shutdown must be in the destructor body: the engine belongs to the base and outlives
        // the pool, data folder and vehicle system declared below, which are destroyed as soon as
        // this body ends.
        engine_.Shutdown();
        MainThreadQueue::Reset();
    }

    // Loads the scene and wires the game manager, which the base creates after the extras.
    void LoadWorld() {
        // Load() comes first because it fills `house_`, `pawnShop_`, `city_` and the cars, and
        // creates the manager that the next line dereferences.
        Load();
        GameManager& manager = Manager();
        manager.mainHouseObj = house_;
        manager.pawnShopObj = pawnShop_;
        manager.fullCityObj = city_;
        // The points are found by name, so these strings must match the ones given to Marker() in
        // BuildWorld.
        manager.playerHousePos = Point("playerHousePos");
        manager.playerPawnShopPos = Point("playerPawnShopPos");
        manager.carHousePos = Point("carHousePos");
        manager.carPawnShopPos = Point("carPawnShopPos");
        manager.carCityPos = Point("carCityPos");
        // Only the borrowed car goes in this list; the own car is reached through the registry's
        // `mainVehicle`.
        manager.rewardedVehicles = {rewardedCar_};
    }
    // The first frame: the saved game puts the player in the City, at the wheel.
    void StartInCity() {
        LoadWorld();
        // The manager has its roots and points by now, so this frame can already place the player
        // and the car.
        Run(1);
    }

    [[nodiscard]] GameManager& Manager() const { return *SingletonManager::Instance->gameManager; }
    [[nodiscard]] CanvasManager& Canvas() const { return *canvas_; }
    [[nodiscard]] VehicleComponentsContainer& OwnCar() const { return *ownCar_; }
    [[nodiscard]] VehicleComponentsContainer& RewardedCar() const { return *rewardedCar_; }
    // Needs an object of that name in the scene, since the result of the search is dereferenced at
    // once.
    [[nodiscard]] engine::SceneObject& Point(const std::string& name) {
        return *engine_.Find(name);
    }
    [[nodiscard]] glm::vec3 PointPosition(const std::string& name) {
        return Point(name).GetTransform().Position();
    }
    [[nodiscard]] engine::SceneObject& WorldItems() const {
        return *SingletonManager::Instance->itemsManager->iniItemsContainer;
    }
    [[nodiscard]] bool PlayerShown() const { return Player().Owner().ActiveSelf(); }
    // The on-foot controls as a touch sees them.
    [[nodiscard]] engine::TransparencyGroup::Combined OnFootControls() const {
        return engine::TransparencyGroup::Combine(*canvas_->playerControlPnlCanvas);
    }

    // Read once, while BuildWorld runs, so it has no effect when set after LoadWorld.
    bool withLoadingBar_ = false;
    // The order of these two matters. Members are initialised as declared, and the data folder
    // takes its path from the temporary folder; on destruction the data folder goes first, while
    // its directory is still there.
    engine::test::TempFolder folder_;
    engine::DataFolder dataFolder_ = engine::DataFolder::Resolve(folder_.Path());
    engine::TaskPool pool_{2};
    engine::VehicleSystem vehicles_{engine_};
    // These refs and the ones below stay empty until BuildWorld assigns them.
    engine::Ref<engine::SceneObject> house_, pawnShop_, city_;
    engine::Ref<engine::CarCamera> vehicleCam_;
    engine::Ref<CanvasManager> canvas_;
    engine::Ref<VehicleComponentsContainer> ownCar_, rewardedCar_;

private:
    // A 1200 kg car on four wheels, standing on the floor, with its exit point to its left.
    static VehicleComponentsContainer& Car(engine::Scene& scene, const std::string& name,
                                           const glm::vec3& position) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        engine::BoxCollider& chassis = object.AddComponent<engine::BoxCollider>();
        chassis.SetSize({1.8f, 0.8f, 4.2f});
        // The box is 0.8 high around a centre at 0.3, so it spans -0.1 to 0.7 in the car's own
        // space. With the car placed at height 0.6 that is 0.5 to 1.3 in the world, which leaves
        // room below for the wheels.
        chassis.SetCentre({0.0f, 0.3f, 0.0f});
        object.AddComponent<engine::RigidBody>().SetMass(1200.0f);
        auto& controller = object.AddComponent<engine::CarController>();
        // The loops add the wheels in the order left rear, left front, right rear, right front.
        for (const float x : {-0.8f, 0.8f}) {
            for (const float z : {-1.3f, 1.3f}) {
                engine::CarWheel wheel;
                wheel.position = {x, 0.0f, z};
                // Forward is positive z, so the two wheels at z 1.3 steer and the two at -1.3 do
                // not.
                wheel.steered = z > 0.0f;
                controller.wheels.push_back(wheel);
            }
        }
        auto& car = object.AddComponent<VehicleComponentsContainer>();
        car.vehicleController = &controller;
        engine::SceneObject& exit = scene.CreateObject(name + "Exit", &object.GetTransform());
        // The position is local to the car, so the exit follows it when it moves or turns. For an
        // unrotated car at (-10, 0.6, 0) it lies at (-12.5, 1.1, 0), the same height as the
        // player's arrival points.
        exit.GetTransform().SetLocalPosition({-2.5f, 0.5f, 0.0f});
        car.playerExitTrans = &exit;
        return car;
    }

    // Makes an empty object that carries nothing but a name and a position; LoadWorld picks it up
    // again by that name.
    static engine::SceneObject& Marker(engine::Scene& scene, const std::string& name,
                                       const glm::vec3& position) {
        engine::SceneObject& marker = scene.CreateObject(name);
        marker.GetTransform().SetPosition(position);
        return marker;
    }

    // Runs in the middle of the base's Load(), when the registry already exists but the game
    // manager does not, which is why the manager's own fields are left to LoadWorld.
    void BuildWorld(engine::Scene& scene) {
        SingletonManager& registry = *scene.FindObjectOfType<SingletonManager>();
        if (withLoadingBar_) {
            engine::SceneObject& root = scene.CreateObject("LoadingController");
            auto& loading = root.AddComponent<LoadingController>();
            engine::SceneObject& panel = scene.CreateObject("loadingPnl", &root.GetTransform());
            panel.SetActive(false);
            loading.loadingPnl = &panel;
            scene.CreateObject("MainThreadQueue").AddComponent<MainThreadQueue>();
        }

        house_ = &scene.CreateObject("mainHouseObj");
        house_->SetActive(false);
        pawnShop_ = &scene.CreateObject("pawnShopObj");
        pawnShop_->SetActive(false);
        city_ = &scene.CreateObject("fullCityObj");
        // Each arrival point has its own coordinates, so a test can tell from a position alone
        // which one was used: the house lies at x -20 and the pawn shop at x 20.
        Marker(scene, "playerHousePos", {-20.0f, 1.1f, -20.0f});
        Marker(scene, "playerPawnShopPos", {20.0f, 1.1f, -20.0f});
        Marker(scene, "carHousePos", {-20.0f, 0.6f, 10.0f});
        Marker(scene, "carPawnShopPos", {20.0f, 0.6f, 10.0f});
        Marker(scene, "carCityPos", {0.0f, 0.6f, 25.0f});

        ownCar_ = &Car(scene, "mainVehicle", {-10.0f, 0.6f, 0.0f});
        rewardedCar_ = &Car(scene, "rewardedCar", {10.0f, 0.6f, 0.0f});
        registry.mainVehicle = ownCar_;
        engine::SceneObject& camera = scene.CreateObject("vehicleCam");
        // The object is switched off before the camera component is added, so the component joins
        // an inactive object.
        camera.SetActive(false);
        vehicleCam_ = &camera.AddComponent<engine::CarCamera>();
        registry.vehicleCam = vehicleCam_;

        engine::SceneObject& display = scene.CreateObject("mainCanvasObj");
        // Creates a child of the display in the given state and wraps it in a ref, ready to be
        // stored in a canvas field.
        const auto panel = [&](const char* name, bool active) {
            engine::SceneObject& object = scene.CreateObject(name, &display.GetTransform());
            object.SetActive(active);
            return engine::Ref<engine::SceneObject>(&object);
        };
        canvas_ = &scene.CreateObject("canvasManager").AddComponent<CanvasManager>();
        canvas_->mainCanvasObj = &display;
        // The display starts in its on-foot state, with the driving panel hidden; changing over to
        // the wheel is left to the first frame.
        canvas_->playerControlPnlCanvas = panel("playerControlPnlCanvas", true);
        canvas_->carControlPnl = panel("carControlPnl", false);
        canvas_->rewardedCarBtn = panel("rewardedCarBtn", true);
        canvas_->interactBtnAdIcon = panel("interactBtnAdIcon", true);
        canvas_->rewardedCarBtnAdIcon = panel("rewardedCarBtnAdIcon", true);
        registry.canvasManager = canvas_;
        registry.itemsManager = &scene.CreateObject("itemsManager").AddComponent<ItemsManager>();
        registry.storageManager =
            &scene.CreateObject("storageManager").AddComponent<StorageManager>();
    }
};

}  // namespace game::test
