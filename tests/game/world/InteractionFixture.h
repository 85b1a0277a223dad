#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/world/InteractableManager.h"
#include "game/world/InteractableZo.h"
#include "game/world/InteractionLayer.h"
#include "tests/content/AllTypes.h"
#include "tests/content/TemplateFile.h"

namespace game::test {

// The smallest gameplay world the aim needs: a registry, a game manager with the main camera and
// both cards, and a player spawned from a template with the interaction manager, its ray point
// 1.6 m up and a trigger collider. The camera looks along +Z from the ray point.
class InteractionFixture : public ::testing::Test {
protected:
    static constexpr float kEyeHeight = 1.6f;

    void SetUp() override {
        ::test::RegisterAllTypes(engine.Types());
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine.GetLifecycle().SetExecutionOrder(typeid(SingletonManager), -1000);
        engine.GetLifecycle().BeginBatch();
        registry = &scene.CreateObject("SingletonManager").AddComponent<SingletonManager>();
        engine::SceneObject& cameraObject = scene.CreateObject("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, kEyeHeight, 0.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        gameManager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        gameManager->mainCamObj = camera;
        gameManager->itemsTypeSP = {"LootIcon", "ToolIcon", "KeyIcon"};
        gameManager->itemDetailsCanvasTemplate =
            ::test::TemplateFile(engine, "templates/ui/ItemDetailsCard.json");
        gameManager->houseItemDetailsCanvasTemplate =
            ::test::TemplateFile(engine, "templates/ui/HouseItemDetailsCard.json");
        gameManager->playerTemplate = engine::Template("Player", [](engine::SceneObject& root) {
            auto& scripts = root.AddComponent<PlayerScriptsContainer>();
            auto& interaction = root.AddComponent<InteractableManager>();
            scripts.interactableManager = &interaction;
            engine::SceneObject& rayPoint =
                root.GetScene().CreateObject("rayPointObj", &root.GetTransform());
            rayPoint.GetTransform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
            interaction.rayPointObj = &rayPoint;
            auto& trigger = root.AddComponent<engine::BoxCollider>();
            trigger.SetIsTrigger(true);
            trigger.SetSize(glm::vec3(0.5f));
            root.AddComponent<engine::RigidBody>().SetKinematic(true);
        });
        registry->gameManager = gameManager;
        engine.GetLifecycle().EndBatch();
        ASSERT_TRUE(registry->mainPlayer);
        manager = registry->mainPlayer->interactableManager.Get();
        player = &registry->mainPlayer->Owner();
    }

    void TearDown() override { engine.Shutdown(); }

    void Frame() { engine.RunFrame(1.0f / 60.0f); }

    // Turns the camera to look at `point` from where it is.
    void Aim(const glm::vec3& point) { camera->GetTransform().LookAt(point); }

    // A one-metre box on the interaction layer whose near face is `distance` metres ahead of the
    // ray point, `sideways` metres to the right.
    engine::SceneObject& Target(const std::string& name, float distance, float sideways = 0.0f) {
        engine::SceneObject& object = engine.Scenes().ActiveScene().CreateObject(name);
        object.SetLayer(InteractionLayer::Index());
        object.GetTransform().SetPosition({sideways, kEyeHeight, distance + 0.5f});
        object.AddComponent<engine::BoxCollider>();
        return object;
    }

    [[nodiscard]] ProwlmereZo::InteractableZo* Focus() const {
        return gameManager->intractable.Get();
    }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    SingletonManager* registry = nullptr;
    GameManager* gameManager = nullptr;
    engine::Camera* camera = nullptr;
    InteractableManager* manager = nullptr;
    engine::SceneObject* player = nullptr;
};

}  // namespace game::test
