#include "content/GamePlayScene.h"

#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"

namespace content {
namespace {

// Before everything else in the scene, which may reach the managers through the registry as
// soon as it is created.
constexpr int kRegistryExecutionOrder = -1000;

}  // namespace

void BuildGamePlayScene(engine::Scene& scene) {
    scene.GetEngine().GetLifecycle().SetExecutionOrder(typeid(game::SingletonManager),
                                                       kRegistryExecutionOrder);
    auto& registry = scene.CreateObject("SingletonManager").AddComponent<game::SingletonManager>();
    registry.storageManager =
        &scene.CreateObject("storageManager").AddComponent<game::StorageManager>();
}

}  // namespace content
