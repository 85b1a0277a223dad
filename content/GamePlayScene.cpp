#include "content/GamePlayScene.h"

#include "content/ItemIcons.h"
#include "content/LocationIcons.h"
#include "content/LocationPickerPanel.h"
#include "content/PlayerHud.h"
#include "content/RentAThugPanel.h"
#include "content/TypeIcons.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneReader.h"
#include "game/frame/ItemType.h"
#include "game/items/HouseItemType.h"

namespace content {
namespace {

// The item and item-type icons, in the engine's atlas (made for it when it has none), packed
// once per engine: a reloaded scene finds them there already.
void ProvideIcons(engine::Engine& engine) {
    engine::SpriteAtlas& atlas = engine.Systems().GetOrCreate<engine::SpriteAtlas>();
    // The atlas logs whatever it refuses.
    const bool itemsMissing = !atlas.Find(ItemIconName(game::HouseItemType::TV));
    const bool typesMissing = !atlas.Find(TypeIconName(game::ItemType::lootType));
    const bool hudMissing = !atlas.Find(kHudButtonSprite);
    const bool placesMissing = !atlas.Find(kHomeLocationSprite);
    if (itemsMissing) AddItemIcons(atlas);
    if (typesMissing) AddTypeIcons(atlas);
    if (hudMissing) AddHudSprites(atlas);
    if (placesMissing) AddLocationIcons(atlas);
    if (itemsMissing || typesMissing || hudMissing || placesMissing) atlas.Pack();
}

}  // namespace

engine::SceneManager::Reader GamePlaySceneReader() {
    return [read = engine::SceneReader::FileScene("scenes/GamePlay.json")](
               engine::Engine& engine) -> engine::Result<engine::SceneManager::Builder> {
        engine::Result<engine::SceneManager::Builder> scene = read(engine);
        if (!scene) return scene;
        // The computer's job board reads its file as the scene is built; a broken one is found
        // here all the same.
        if (const auto jobs = engine::SceneReader::TemplateFile(engine, kRentAThugJobsFile); !jobs)
            return engine::Result<engine::SceneManager::Builder>::Fail(jobs.Error());
        return engine::SceneManager::Builder([build = std::move(*scene)](engine::Scene& built) {
            ProvideIcons(built.GetEngine());
            build(built);
        });
    };
}

}  // namespace content
