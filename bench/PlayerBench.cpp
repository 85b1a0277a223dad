#include <benchmark/benchmark.h>

#include <cmath>
#include <typeindex>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/InteractableManager.h"
#include "game/world/InteractionLayer.h"
#include "game/world/TestInteractionZo.h"

namespace {

constexpr int kColliders = 200;

// The controller with its per-frame step callable from the benchmark loop.
class SteppedController : public game::FPSControllerNewInputs {
public:
    void Step() { OnFrame(); }
};

// The player, as the game manager spawns it, with what its per-frame step uses: the capsule,
// the view and the aim. The aim follows a camera on the view itself, as no camera brain runs
// between the measured steps.
engine::Template BenchPlayer() {
    return engine::Template("Player", [](engine::SceneObject& root) {
        auto& capsule = root.AddComponent<engine::CharacterCollider>();
        capsule.SetRadius(0.4f);
        engine::SceneObject& view = root.GetScene().CreateObject("FPSCamera", &root.GetTransform());
        view.GetTransform().SetLocalPosition({0.0f, 0.7f, 0.0f});
        view.AddComponent<engine::Camera>();
        auto& interaction = root.AddComponent<game::InteractableManager>();
        interaction.rayPointObj = &view;
        auto& controller = root.AddComponent<SteppedController>();
        controller.virtualCam = &view.AddComponent<engine::VirtualCamera>();
        auto& scripts = root.AddComponent<game::PlayerScriptsContainer>();
        scripts.characterController = &capsule;
        scripts.fpsController = &controller;
        scripts.interactableManager = &interaction;
    });
}

// The player on a floor among 200 boxes: a ring of furniture-sized blocks around it, every
// fourth one something to aim at, so the focus ray finds things, misses and switches.
class PlayerAmongColliders {
public:
    PlayerAmongColliders() {
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine::Lifecycle& lifecycle = engine.GetLifecycle();
        lifecycle.SetExecutionOrder(typeid(game::SingletonManager), -1000);
        lifecycle.BeginBatch();
        auto& registry =
            scene.CreateObject("SingletonManager").AddComponent<game::SingletonManager>();
        engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 1.8f, 0.0f});
        engine::SceneObject& start = scene.CreateObject("playerStartingTrans");
        start.GetTransform().SetPosition({0.0f, 1.1f, 0.0f});
        auto& manager = scene.CreateObject("gameManager").AddComponent<game::GameManager>();
        manager.mainCamObj = &cameraObject.AddComponent<engine::Camera>();
        manager.playerTemplate = BenchPlayer();
        manager.playerStartingTrans = &start;
        registry.gameManager = &manager;

        engine::SceneObject& floor = scene.CreateObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().SetSize({200.0f, 1.0f, 200.0f});
        for (int i = 0; i < kColliders - 1; ++i) {
            const float angle = static_cast<float>(i) * 2.399f;  // golden-angle spread
            const float radius = 4.5f + 0.15f * static_cast<float>(i);
            engine::SceneObject& box = scene.CreateObject("box");
            box.GetTransform().SetPosition(
                {radius * std::cos(angle), 0.6f, radius * std::sin(angle)});
            box.AddComponent<engine::BoxCollider>().SetSize({0.8f, 1.2f, 0.8f});
            if (i % 4 == 0) {
                box.SetLayer(game::InteractionLayer::Index());
                box.AddComponent<game::TestInteractionZo>().intrectionDistance = 6.0f;
            }
        }
        lifecycle.EndBatch();

        game::PlayerScriptsContainer& player = *registry.mainPlayer;
        player.interactableManager->cam =
            player.GetTransform().Find("FPSCamera")->Owner().GetComponent<engine::Camera>();
        controller = static_cast<SteppedController*>(player.fpsController.Get());
        for (int frame = 0; frame < 60; ++frame) engine.RunFrame(1.0f / 60.0f);
    }
    ~PlayerAmongColliders() { engine.Shutdown(); }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    SteppedController* controller = nullptr;
};

// One per-frame step of the player: movement, head-bob, footsteps, the focus ray and the
// capsule's move. It turns a degree a step, so it walks a circle of about 3 m and its view
// sweeps across the boxes.
// Argument: 1 walks (the stick held forward), 0 stands still.
void BM_PlayerFrameAmongColliders(benchmark::State& state) {
    PlayerAmongColliders scene;
    scene.controller->movementInput = {0.0f, static_cast<float>(state.range(0))};
    engine::Transform& body = scene.controller->GetTransform();
    for (auto _ : state) {
        body.Rotate({0.0f, 1.0f, 0.0f});
        scene.controller->Step();
    }
    benchmark::DoNotOptimize(body.Position());
}
BENCHMARK(BM_PlayerFrameAmongColliders)->Arg(0)->Arg(1);

}  // namespace
