/*
 * Boots an engine with physics and silent audio and wires up by hand the singletons, templates and
 * scene objects that gameplay code looks up. The constructor registers services and types, SetUp
 * builds the world in one lifecycle batch and runs a frame, and TearDown shuts the engine down.
 * Derived fixtures call SetUp first, add their own objects, then step time with Frames and read
 * results through the accessors. Time moves only in fixed steps, so a test can count durations in
 * frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/PlayerInventory.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/HouseItemDetailHandler.h"
#include "game/world/HouseManager.h"
#include "tests/content/AllTypes.h"
#include "tests/content/TemplateFile.h"
#include "tests/engine/platform/TempFolder.h"

namespace game::test {

// A gameplay world for doors, windows and houses: the registry with a saved game in a fresh
// folder, the house manager, a game manager with both cards, the main camera (placed by the
// tests; nothing moves it) and the game's player standing on a flat floor at the origin, after
// the first frame.
class WorldFixture : public ::testing::Test {
protected:
    // At this step a half-second move takes 0.5 x 60 = 30 frames.
    static constexpr float kDelta = 1.0f / 60.0f;
    // Where the player's root stands on the floor.
    static constexpr float kStandY = 1.1f;

    // Runs before SetUp, so the data folder and the types are in place when components are made
    // and templates are read.
    WorldFixture() {
        engine.Systems().Add(dataFolder);
        ::test::RegisterAllTypes(engine.Types());
    }

    void SetUp() override {
        engine::Scene& scene = engine.Scenes().ActiveScene();
        // Given before any component exists, so the order already holds for the whole batch.
        engine.GetLifecycle().SetExecutionOrder(typeid(SingletonManager), -1000);
        // Components are added first and linked afterwards, so the batch spans both. By EndBatch
        // the references and templates are set, and the player and the card are expected to exist
        // right after it.
        engine.GetLifecycle().BeginBatch();
        registry = &scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        registry->storageManager =
            &scene.CreateObject("storageManager").AddComponent<StorageManager>();
        registry->houseManager = &scene.CreateObject("houseManager").AddComponent<HouseManager>();
        engine::SceneObject& floor = scene.CreateObject("Floor");
        // A box one metre high centred at -0.5 has its top at -0.5 + 0.5 = 0, which is the floor
        // level.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
        engine::SceneObject& cameraObject = scene.CreateObject("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::SceneObject& start = scene.CreateObject("playerStartingTrans");
        start.GetTransform().SetPosition({0.0f, kStandY, 0.0f});
        gameManager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        gameManager->mainCamObj = camera;
        const engine::Result<engine::Template> player =
            engine::SceneReader::TemplateFile(engine, "templates/player/Player.json");
        // Leaves SetUp on a failed read, so the result is dereferenced below only when it holds a
        // template.
        ASSERT_TRUE(player) << player.Error();
        gameManager->playerTemplate = *player;
        gameManager->playerStartingTrans = &start;
        gameManager->itemDetailsCanvasTemplate =
            ::test::TemplateFile(engine, "templates/ui/ItemDetailsCard.json");
        gameManager->houseItemDetailsCanvasTemplate =
            ::test::TemplateFile(engine, "templates/ui/HouseItemDetailsCard.json");
        registry->gameManager = gameManager;
        engine.GetLifecycle().EndBatch();
        // The accessors below dereference these without a check, so a missing one has to stop the
        // test here.
        ASSERT_TRUE(registry->mainPlayer);
        ASSERT_TRUE(gameManager->houseItemDetailsCanvas);
        Frames(1);
    }

    // Runs while all members are still alive, before their destructors start.
    void TearDown() override { engine.Shutdown(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kDelta);
    }

    [[nodiscard]] PlayerScriptsContainer& Player() const { return *registry->mainPlayer; }
    [[nodiscard]] FPSControllerNewInputs& Controller() const { return *Player().fpsController; }
    [[nodiscard]] PlayerInventory& Bag() const { return *Player().playerInventory; }
    [[nodiscard]] HouseItemDetailHandler& Card() const {
        return *gameManager->houseItemDetailsCanvas;
    }
    [[nodiscard]] bool CardShown() const { return Card().Owner().ActiveSelf(); }
    // Returned by reference so that a test can set the saved level with `Level() = 3`.
    [[nodiscard]] int& Level() const {
        return registry->storageManager->storageDetails.totalLevels;
    }

    // Puts the player's root at `position` and lets physics see it there.
    void MovePlayer(const glm::vec3& position) {
        Player().GetTransform().SetPosition(position);
        // This frame also advances the game by 1/60 s, so read the position back afterwards where
        // the exact start matters.
        Frames(1);
    }

    // An animator on `object` that knows only the given triggers, so the tests can read which
    // were set.
    static engine::Animator& TriggerAnimator(engine::SceneObject& object,
                                             std::initializer_list<const char*> triggers) {
        // Gets parameters but no states or transitions here.
        auto controller = std::make_shared<engine::AnimatorController>(object.Name());
        for (const char* trigger : triggers) {
            controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        }
        return object.AddComponent<engine::Animator>(controller);
    }

    // Members are built from top to bottom and destroyed in reverse. The folder must exist before
    // the data folder resolves its path, and physics and audio must go before the engine they were
    // given.
    engine::test::TempFolder folder;
    engine::DataFolder dataFolder = engine::DataFolder::Resolve(folder.Path());
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::AudioDevice audio{engine, {engine::AudioDevice::Output::Silent, "", 8}};
    // Null until SetUp fills them; they point at components in the engine's scene and must not be
    // deleted here.
    SingletonManager* registry = nullptr;
    GameManager* gameManager = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace game::test
