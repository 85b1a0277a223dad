#include "content/GamePlayScene.h"

#include <memory>
#include <string>
#include <typeindex>

#include "content/DetailCards.h"
#include "content/PlayerHud.h"
#include "content/PlayerTemplate.h"
#include "content/SceneBlocks.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "game/frame/CameraBlendEventHandler.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/ItemDataScriptable.h"
#include "game/world/InteractionLayer.h"
#include "game/world/TestInteractionZo.h"

namespace content {
namespace {

// Before everything else in the scene, which may reach the managers through the registry as
// soon as it is created.
constexpr int kRegistryExecutionOrder = -1000;

const glm::vec4 kGround(0.42f, 0.45f, 0.4f, 1.0f);
const glm::vec4 kConcrete(0.62f, 0.6f, 0.56f, 1.0f);
const glm::vec4 kSlope(0.55f, 0.42f, 0.3f, 1.0f);
const glm::vec4 kBench(0.35f, 0.3f, 0.28f, 1.0f);

// Something to aim at and use, lying on a bench.
void TestItem(engine::Scene& scene, engine::Transform& parent, const std::string& name,
              const glm::vec3& benchPosition, game::HouseItemType type, int price, float weight,
              const glm::vec4& color) {
    SolidBlock(scene, name + "Bench", parent, benchPosition + glm::vec3(0.0f, 0.4f, 0.0f),
               {0.7f, 0.8f, 0.7f}, kBench);
    engine::SceneObject& item = SolidBlock(
        scene, name, parent, benchPosition + glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.4f), color);
    item.SetLayer(game::InteractionLayer::Index());
    auto& outline = item.AddComponent<engine::Outline>(glm::vec4(1.0f, 0.85f, 0.2f, 1.0f));
    outline.SetEnabled(false);
    auto data = std::make_shared<game::ItemDataScriptable>();
    data->houseItemType = type;
    data->salePrice = price;
    data->weight = weight;
    data->isInventoryItem = true;
    auto& interactable = item.AddComponent<game::TestInteractionZo>();
    interactable.itemData = std::move(data);
    interactable.outline = &outline;
}

// Flat ground, a slope too steep to stand on, a roof too low to stand under, a wall and two
// things to use: enough to walk, slide, crouch, jump and aim.
void BuildTestGround(engine::Scene& scene) {
    engine::Transform& ground = scene.CreateObject("TestGround").GetTransform();
    SolidBlock(scene, "Floor", ground, {0.0f, -0.1f, 0.0f}, {40.0f, 0.2f, 40.0f}, kGround);
    SolidBlock(scene, "Wall", ground, {0.0f, 1.5f, 12.0f}, {10.0f, 3.0f, 0.3f}, kConcrete);
    SolidBlock(scene, "SteepSlope", ground, {8.0f, 2.4f, 2.0f}, {4.0f, 0.3f, 6.0f}, kSlope,
               {-55.0f, 0.0f, 0.0f});
    // The roof's underside is 1.5 m up: room for a crouched player only.
    engine::Transform& shelter = scene.CreateObject("LowCeiling", &ground).GetTransform();
    shelter.SetLocalPosition({-7.0f, 0.0f, 2.0f});
    SolidBlock(scene, "Roof", shelter, {0.0f, 1.6f, 0.0f}, {4.0f, 0.2f, 4.0f}, kConcrete);
    for (const glm::vec3 corner : {glm::vec3(-1.9f, 0.75f, -1.9f), glm::vec3(1.9f, 0.75f, -1.9f),
                                   glm::vec3(-1.9f, 0.75f, 1.9f), glm::vec3(1.9f, 0.75f, 1.9f)}) {
        SolidBlock(scene, "Post", shelter, corner, {0.2f, 1.5f, 0.2f}, kConcrete);
    }
    TestItem(scene, ground, "TestItemTV", {-2.0f, 0.0f, 4.0f}, game::HouseItemType::TV, 150, 8.0f,
             {0.15f, 0.15f, 0.18f, 1.0f});
    TestItem(scene, ground, "TestItemRadio", {2.0f, 0.0f, 4.0f}, game::HouseItemType::Radio, 40,
             1.5f, {0.7f, 0.25f, 0.2f, 1.0f});
}

}  // namespace

void BuildGamePlayScene(engine::Scene& scene) {
    scene.GetEngine().GetLifecycle().SetExecutionOrder(typeid(game::SingletonManager),
                                                       kRegistryExecutionOrder);
    auto& registry = scene.CreateObject("SingletonManager").AddComponent<game::SingletonManager>();
    registry.storageManager =
        &scene.CreateObject("storageManager").AddComponent<game::StorageManager>();

    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The first-person arms hang a few centimetres in front of the eye.
    camera.nearClip = 0.05f;
    registry.mainCamBrain = &cameraObject.AddComponent<engine::CameraBrain>();

    engine::SceneObject& sun = scene.CreateObject("Directional Light");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    BuildTestGround(scene);
    engine::SceneObject& start = scene.CreateObject("playerStartingTrans");
    start.GetTransform().SetPosition({0.0f, 1.1f, -6.0f});

    auto& gameManager = scene.CreateObject("gameManager").AddComponent<game::GameManager>();
    gameManager.mainCamObj = &camera;
    gameManager.playerTemplate = PlayerTemplate();
    gameManager.playerStartingTrans = &start;
    gameManager.itemDetailsCanvasTemplate = ItemDetailsCardTemplate();
    gameManager.houseItemDetailsCanvasTemplate = HouseItemDetailsCardTemplate();
    gameManager.fpsUIDrag = BuildPlayerHud(scene, &gameManager);
    registry.gameManager = &gameManager;

    registry.cameraBlendEventHandler = &scene.CreateObject("cameraBlendEventHandler")
                                            .AddComponent<game::CameraBlendEventHandler>();
    registry.cameraBlendEventHandler->cameraBrain = registry.mainCamBrain;
}

}  // namespace content
