/*
 * Loads the GamePlay scene whole and checks what building it must leave behind: a registry that is
 * created before other components and refers to the scene's own managers, a reload that replaces
 * that registry but keeps the packed icons, and a picture in the sprite atlas for each house. The
 * registry goes with its scene, while the atlas is fetched from the engine's systems and outlasts
 * a reload.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "content/HousePictures.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemsManager.h"
#include "game/time/LightingManager.h"
#include "game/world/HouseHandler.h"
#include "game/world/HouseManager.h"
#include "tests/content/ContentFixture.h"

namespace content::test {
namespace {

using game::SingletonManager;

// Records whether the registry was there when this component was created.
class RegistryProbe : public engine::Component {
public:
    // Stays false if OnCreate runs before the registry exists, which is how a wrong order shows
    // up.
    bool sawRegistry = false;

protected:
    void OnCreate() override { sawRegistry = static_cast<bool>(SingletonManager::Instance); }
};

class GamePlaySceneTest : public ContentFixture {};

TEST_F(GamePlaySceneTest, TheRegistryIsCreatedFirstAndNamesTheSceneManagers) {
    // The probe is built before the registry: only the scene's execution order puts the
    // registry's creation step first.
    engine::Result<engine::SceneManager::Builder> gamePlay =
        engine::SceneReader::FileScene("scenes/GamePlay.json")(engine_);
    ASSERT_TRUE(gamePlay) << gamePlay.Error();
    // The builder is captured by value, so the registered scene keeps its own copy and does not
    // depend on the local result.
    engine_.Scenes().RegisterScene("ProbedGamePlay", [gamePlay = *gamePlay](engine::Scene& scene) {
        scene.CreateObject("probe").AddComponent<RegistryProbe>();
        gamePlay(scene);
    });
    engine_.Scenes().LoadSceneNow("ProbedGamePlay");
    EXPECT_TRUE(engine_.FindObjectOfType<RegistryProbe>()->sawRegistry);

    ASSERT_TRUE(SingletonManager::Instance);
    const SingletonManager& registry = *SingletonManager::Instance;
    // Compares addresses: each field must refer to the very object found in the scene, not just to
    // some manager of the right type.
    EXPECT_EQ(registry.storageManager.Get(), engine_.FindObjectOfType<game::StorageManager>());
    EXPECT_EQ(registry.itemsManager.Get(), engine_.FindObjectOfType<game::ItemsManager>());
    EXPECT_EQ(registry.houseManager.Get(), engine_.FindObjectOfType<game::HouseManager>());
    EXPECT_EQ(registry.inventoryManager.Get(), engine_.FindObjectOfType<game::InventoryManager>());
    EXPECT_EQ(registry.lightingManager.Get(), engine_.FindObjectOfType<game::LightingManager>());
}

TEST_F(GamePlaySceneTest, AReloadedGameTakesOverTheRegistryAndKeepsItsIcons) {
    engine_.Scenes().LoadSceneNow("GamePlay");
    // Held as a Ref and not as a raw pointer, because a Ref turns empty once its object is
    // destroyed, and that is what is checked after the reload.
    const engine::Ref<SingletonManager> first = SingletonManager::Instance;
    // Starts after the first load, so it holds only what the second one logs.
    engine::LogCapture log;
    engine_.Scenes().LoadSceneNow("GamePlay");
    EXPECT_FALSE(first) << "gone with its scene";
    ASSERT_TRUE(SingletonManager::Instance);
    EXPECT_EQ(SingletonManager::Instance.Get(), engine_.FindObjectOfType<SingletonManager>());

    // The icons are packed once; a reload neither adds them again nor loses them.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "SpriteAtlas"));
    const auto* atlas = engine_.Systems().Get<engine::SpriteAtlas>();
    ASSERT_NE(atlas, nullptr);
    for (const std::string& icon : SingletonManager::Instance->gameManager->itemsTypeSP)
        EXPECT_TRUE(atlas->Find(icon)) << icon;
}

// The job board's house pictures are drawn while the scene is built, from each house as it
// shows once built, its shell generated and its number set.
TEST_F(GamePlaySceneTest, TheHousePicturesShowEachHouseAsBuilt) {
    engine_.Scenes().LoadSceneNow("GamePlay");
    const auto* atlas = engine_.Systems().Get<engine::SpriteAtlas>();
    ASSERT_NE(atlas, nullptr);
    // The argument true takes in inactive houses as well.
    const auto houses = engine_.Scenes().ActiveScene().FindObjectsOfType<game::HouseHandler>(true);
    ASSERT_FALSE(houses.empty());
    for (const game::HouseHandler* house : houses) {
        const auto sprite = atlas->Find(HousePictureName(house->houseNum));
        ASSERT_TRUE(sprite) << house->houseNum;
        const engine::Texture& texture = *sprite->texture;
        std::vector<std::uint8_t> shown;
        for (int y = 0; y < kHousePictureHeight; ++y) {
            // Pixels are 4 bytes each, stored row by row across the full width of the atlas. In a
            // texture 1024 wide, a sprite at x = 10, y = 20 has its first row at byte (20 * 1024 +
            // 10) * 4 = 81960.
            const auto row = texture.Pixels().begin() +
                             ((static_cast<int>(sprite->rect.y) + y) * texture.Width() +
                              static_cast<int>(sprite->rect.x)) *
                                 4;
            // Copied row by row because the picture's rows do not follow each other in the atlas;
            // DrawHousePicture returns them packed.
            shown.insert(shown.end(), row, row + kHousePictureWidth * 4);
        }
        // Compared inside EXPECT_TRUE, so a mismatch prints the house's number and not two long
        // lists of bytes.
        EXPECT_TRUE(shown == DrawHousePicture(*house)) << "house " << house->houseNum;
    }
}

}  // namespace
}  // namespace content::test
