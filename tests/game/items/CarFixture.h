/*
 * Builds a world with a car for tests that load its boot, open its door or borrow a second car.
 * SetUp creates the scene objects inside one lifecycle batch, connects them through the
 * components' reference fields and then runs a frame, so derived tests start after first-frame
 * work is done. Tests usually put an item in the player's hands, call an interaction and then read
 * the boot slots, the display, the saved records or the error sound through the shared pointers.
 * Those pointers are usable only after SetUp.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/items/CarInventory.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/ui/CanvasManager.h"
#include "tests/game/items/WorldItemFixture.h"

namespace game::test {

// The world items' world with the player's own car parked at (10, 0, 0): a boot of three slots
// in a row under its container (the middle one turned a quarter about +Y) with its weight card,
// an exit point beside the car, the display with the borrowed-car button and its badges, and a
// sound catalogue whose only effect is errorSound.
class CarFixture : public WorldItemFixture {
protected:
    static glm::quat Yaw(float degrees) {
        return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    }

    void SetUp() override {
        WorldItemFixture::SetUp();
        engine::Scene& scene = engine_.Scenes().ActiveScene();
        // The batch stays open until the car, boot, display and sounds refer to one another; only
        // then does Run give them a frame.
        engine_.GetLifecycle().BeginBatch();
        car_ = &MakeCar("OwnCar", {10.0f, 0.0f, 0.0f});
        registry_->mainVehicle = car_;

        // The exit point is a child of the car, so it follows when the car moves. With the car at
        // (10, 0, 0) and not turned, it stands at (8, 1.1, 0) in the world.
        engine::SceneObject& exit = scene.CreateObject("ExitPoint", &car_->GetTransform());
        exit.GetTransform().SetLocalPosition({-2.0f, 1.1f, 0.0f});
        exit.GetTransform().SetLocalRotation(Yaw(90.0f));
        car_->playerExitTrans = &exit;

        engine::SceneObject& bootObject = scene.CreateObject("Boot", &car_->GetTransform());
        bootObject.GetTransform().SetLocalPosition({0.0f, 0.5f, -2.0f});
        boot_ = &bootObject.AddComponent<CarInventory>();
        car_->carInventory = boot_;
        engine::SceneObject& container = scene.CreateObject("Stored", &bootObject.GetTransform());
        boot_->carStoreItemsContainer = &container;
        // The index gives local x of -0.5, 0 and 0.5. With the boot two units behind the car, the
        // slots lie at world x 9.5, 10 and 10.5, all at z -2.
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& slot = scene.CreateObject("Slot", &container.GetTransform());
            slot.GetTransform().SetLocalPosition(
                {-0.5f + 0.5f * static_cast<float>(i), 0.0f, 0.0f});
            // One turned slot is enough to show whether a slot's own rotation reaches the item
            // stored in it.
            if (i == 1) slot.GetTransform().SetLocalRotation(Yaw(90.0f));
            // The two null entries make the slot start empty; only its pose is known.
            boot_->carStorageItemPoses.push_back({nullptr, nullptr, &slot});
        }
        engine::SceneObject& card = scene.CreateObject("BootCard", &bootObject.GetTransform());
        card.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        boot_->detailsCanvasObj = &card;
        boot_->totalFillImg =
            &scene.CreateObject("fill", &card.GetTransform()).AddComponent<engine::Image>();
        boot_->currentWeightTxt =
            &scene.CreateObject("current", &card.GetTransform()).AddComponent<engine::Text>();
        boot_->totalWeightTxt =
            &scene.CreateObject("total", &card.GetTransform()).AddComponent<engine::Text>();
        card.SetActive(false);

        display_ = &scene.CreateObject("Canvas").AddComponent<CanvasManager>();
        // The loop goes over the addresses of the display's fields, so assigning through the
        // pointer fills the field itself. The objects start inactive, which means a later visible
        // one was switched on by the code under test.
        for (engine::Ref<engine::SceneObject>* badge :
             {&display_->rewardedCarBtn, &display_->interactBtnAdIcon,
              &display_->rewardedCarBtnAdIcon, &display_->carControlPnl}) {
            engine::SceneObject& object = scene.CreateObject("badge", &display_->GetTransform());
            object.SetActive(false);
            *badge = &object;
        }
        registry_->canvasManager = display_;

        auto& sounds = scene.CreateObject("SoundCollection").AddComponent<SoundCollection>();
        engine::SceneObject& errorObject = scene.CreateObject("errorSound");
        auto& source = errorObject.AddComponent<engine::AudioSource>();
        // The clip has to outlast the frames a test runs after a refusal, because ErrorPlayed asks
        // whether the source is still playing.
        source.SetClip(engine::AudioClip::FromSamples(
            "error", std::vector<std::int16_t>(10000, 1000), 1, 1000));
        errorSound_ = &errorObject.AddComponent<PlaySfx>();
        errorSound_->source = &source;
        // A sound that started by itself would make ErrorPlayed true before anything was refused.
        errorSound_->playOnAwake = false;
        sounds.collection.push_back({SoundId::errorSound, {errorSound_}});
        engine_.GetLifecycle().EndBatch();
        Run();
    }

    // A parked car: held still by a kinematic body, with a controller and the game's container.
    VehicleComponentsContainer& MakeCar(const char* name, const glm::vec3& position) {
        engine::SceneObject& object = engine_.Scenes().ActiveScene().CreateObject(name);
        // The position is set before the car's first frame because that frame's pose is the one it
        // later returns to.
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::RigidBody>().SetKinematic(true);
        auto& controller = object.AddComponent<engine::CarController>();
        auto& car = object.AddComponent<VehicleComponentsContainer>();
        car.vehicleController = &controller;
        return car;
    }

    // The player picks up a large item lying in front of them.
    Item& Carried(HouseItemType type = HouseItemType::TV) {
        Item& item = Dropped(type);
        // The dropped item gets a frame before the player uses it.
        Run();
        item.OnIntraction();
        // This is an EXPECT because the fatal ASSERT form works only in functions returning void,
        // and this one returns the item.
        EXPECT_EQ(Controller().pickedItem.Get(), &item);
        return item;
    }

    // Reports the present, not the past: a clip that has ended or been stopped reads as not
    // played.
    [[nodiscard]] bool ErrorPlayed() const { return errorSound_->source->IsPlaying(); }
    [[nodiscard]] bool SavedRecord(const std::string& id) const {
        for (const auto& record : SavedItems()) {
            if (record.uniqueID == id) return true;
        }
        return false;
    }

    // These do not own anything; the components belong to the scene objects they were added to.
    VehicleComponentsContainer* car_ = nullptr;
    CarInventory* boot_ = nullptr;
    CanvasManager* display_ = nullptr;
    PlaySfx* errorSound_ = nullptr;
};

}  // namespace game::test
