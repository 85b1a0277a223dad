/*
 * Gives player tests a small running world built in code. The constructor registers the component
 * types and a scene builder, and nothing is built until Load, so a derived test sets `extras_` and
 * `start_` first. Build then lays out the registry, camera and floor, runs the extras, and hands
 * the player's template and starting point to the game manager. After that the tests drive frames
 * and keys, and reach the player through the shared SingletonManager instance.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "content/ContentTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameTypes.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"

namespace game::test {

// A registry, a game manager and the main camera over a flat floor (top at y = 0), with the
// game's player spawned standing on it at `start_`. Frames last 1/60 s; the keyboard feeds the
// player's input actions.
class PlayerFixture : public testing::Test {
protected:
    static constexpr float kDelta = 1.0f / 60.0f;

    // The type registrations are done before any scene can be built, and so before Build reads the
    // player's template from file.
    PlayerFixture() {
        engine::RegisterEngineTypes(engine_.Types());
        game::RegisterGameTypes(engine_.Types());
        content::RegisterContentTypes(engine_.Types());
        keyboard_.Attach(engine_);
        engine_.Scenes().RegisterScene("PlayerTest",
                                       [this](engine::Scene& scene) { Build(scene); });
    }
    // Runs while the members still exist, so the engine shuts down before the keyboard, audio and
    // physics are destroyed.
    ~PlayerFixture() override { engine_.Shutdown(); }

    // Loads the scene; `extras` adds objects before the player is spawned.
    void Load() { engine_.Scenes().LoadSceneNow("PlayerTest"); }

    // 60 frames make one second of game time; zero or a negative count does nothing.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine_.RunFrame(kDelta);
    }
    // Presses a key for one frame and lets it go the next.
    void Tap(const std::string& key) {
        keyboard_.SetKey(key, true);
        Run(1);
        keyboard_.SetKey(key, false);
        Run(1);
    }

    // Dereferences the instance and its player unchecked, so it may be called only once the scene
    // is loaded and the player is spawned. Controller, Capsule and Position go through it and
    // share that condition.
    [[nodiscard]] PlayerScriptsContainer& Player() const {
        return *SingletonManager::Instance->mainPlayer;
    }
    [[nodiscard]] FPSControllerNewInputs& Controller() const { return *Player().fpsController; }
    [[nodiscard]] engine::CharacterCollider& Capsule() const {
        return *Player().characterController;
    }
    [[nodiscard]] glm::vec3 Position() const { return Player().GetTransform().Position(); }

    // A solid box of `size` centred at `centre`.
    static engine::SceneObject& Block(engine::Scene& scene, const std::string& name,
                                      const glm::vec3& centre, const glm::vec3& size) {
        engine::SceneObject& block = scene.CreateObject(name);
        block.GetTransform().SetPosition(centre);
        block.AddComponent<engine::BoxCollider>().SetSize(size);
        return block;
    }

    // Read once, while the scene is being built; setting it or `start_` after Load changes nothing
    // in the loaded scene.
    std::function<void(engine::Scene&)> extras_;
    glm::vec3 start_{0.0f, 1.1f, 0.0f};

    // Must stay ahead of the physics and audio members, whose initialisers take a reference to it.
    engine::Engine engine_;
    engine::PhysicsWorld physics_{engine_};
    engine::AudioDevice audio_{engine_, SilentAudio()};
    engine::Keyboard keyboard_;

private:
    // Static because it is called from a member initialiser, while the fixture is still being
    // constructed.
    static engine::AudioDevice::Settings SilentAudio() {
        engine::AudioDevice::Settings settings;
        settings.output = engine::AudioDevice::Output::Silent;
        return settings;
    }

    void Build(engine::Scene& scene) {
        // Set before the component is added, so the order is in place when its lifecycle begins.
        engine_.GetLifecycle().SetExecutionOrder(typeid(SingletonManager), -1000);
        auto& registry = scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        registry.mainCamBrain = &cameraObject.AddComponent<engine::CameraBrain>();
        // Centred half a unit down and one unit thick, which puts the top at -0.5 + 0.5 = 0; it
        // reaches 30 units each way from the origin.
        Block(scene, "Floor", {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
        // Calling an empty std::function throws, so tests that add nothing need this check.
        if (extras_) extras_(scene);
        engine::SceneObject& startPoint = scene.CreateObject("playerStartingTrans");
        startPoint.GetTransform().SetPosition(start_);
        auto& manager = scene.CreateObject("gameManager").AddComponent<GameManager>();
        manager.mainCamObj = &camera;
        const engine::Result<engine::Template> player =
            engine::SceneReader::TemplateFile(engine_, "templates/player/Player.json");
        // On failure this returns from Build, so the empty result below is never dereferenced. The
        // scene is then left without a game manager in the registry.
        ASSERT_TRUE(player) << player.Error();
        manager.playerTemplate = *player;
        manager.playerStartingTrans = &startPoint;
        registry.gameManager = &manager;
    }
};

}  // namespace game::test
