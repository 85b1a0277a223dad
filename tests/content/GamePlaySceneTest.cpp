#include "content/GamePlayScene.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::SingletonManager;

// Records whether the registry was there when this component was created.
class RegistryProbe : public engine::Component {
public:
    bool sawRegistry = false;

protected:
    void OnCreate() override { sawRegistry = static_cast<bool>(SingletonManager::Instance); }
};

class GamePlaySceneTest : public ContentFixture {};

TEST_F(GamePlaySceneTest, TheRegistryIsCreatedFirstAndNamesTheSceneManagers) {
    // The probe is built before the registry: only the scene's execution order puts the
    // registry's creation step first.
    engine_.Scenes().RegisterScene("ProbedGamePlay", [](engine::Scene& scene) {
        scene.CreateObject("probe").AddComponent<RegistryProbe>();
        BuildGamePlayScene(scene);
    });
    engine_.Scenes().LoadSceneNow("ProbedGamePlay");
    EXPECT_TRUE(engine_.FindObjectOfType<RegistryProbe>()->sawRegistry);

    ASSERT_TRUE(SingletonManager::Instance);
    EXPECT_EQ(SingletonManager::Instance->storageManager.Get(),
              engine_.FindObjectOfType<game::StorageManager>());
}

TEST_F(GamePlaySceneTest, AReloadedGameTakesOverTheRegistry) {
    engine_.Scenes().LoadSceneNow("GamePlay");
    const engine::Ref<SingletonManager> first = SingletonManager::Instance;
    engine_.Scenes().LoadSceneNow("GamePlay");
    EXPECT_FALSE(first) << "gone with its scene";
    ASSERT_TRUE(SingletonManager::Instance);
    EXPECT_EQ(SingletonManager::Instance.Get(), engine_.FindObjectOfType<SingletonManager>());
}

}  // namespace
}  // namespace content::test
