#include "content/ContentTypes.h"

#include <string>
#include <utility>

#include "content/AdsPackage.h"
#include "content/BuildingBlocks.h"
#include "content/CarMeshes.h"
#include "content/CityMeshes.h"
#include "content/DayLightingPreset.h"
#include "content/DetailCards.h"
#include "content/FurnitureMeshes.h"
#include "content/GridTexture.h"
#include "content/HouseGenerators.h"
#include "content/ItemCatalogue.h"
#include "content/PawnShopMeshes.h"
#include "content/PeopleGenerators.h"
#include "content/PlayerHud.h"
#include "content/SoundCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/ContentFolder.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/services/AdTimerScript.h"
#include "game/ui/CanvasManager.h"

namespace content {
namespace {

using Filler = engine::GeneratorInfo::ObjectFiller;

// A generator without parameters whose parts `fill` adds.
void AddFiller(engine::TypeRegistry& types, std::string name, Filler fill) {
    types.AddObjectGenerator(
        std::move(name), {},
        [fill = std::move(fill)](const engine::GeneratorArgs&, engine::Engine&) {
            return engine::Result<Filler>(fill);
        });
}

void FillPlayerHud(engine::SceneObject& object) {
    auto* canvas = object.GetComponent<game::CanvasManager>();
    auto* manager = object.GetScene().FindObjectOfType<game::GameManager>(true);
    if (!canvas || !manager) {
        engine::Log::Error(
            "The display needs a CanvasManager on '{}' and a GameManager in the scene",
            object.Name());
        return;
    }
    manager->fpsUIDrag = BuildPlayerHud(object.GetScene(), manager, *canvas);
}

void FillAdTimer(engine::SceneObject& object) {
    game::AdTimerScript& timer = BuildAdTimer(object.GetScene());
    if (auto* registry = object.GetComponent<game::SingletonManager>())
        registry->adTimerScript = &timer;
}

}  // namespace

void RegisterContentTypes(engine::TypeRegistry& types) {
    RegisterBuildingBlocks(types);
    RegisterHouseGenerators(types);
    RegisterFurnitureMeshes(types);
    RegisterCityMeshes(types);
    RegisterCarMeshes(types);
    RegisterPawnShopMeshes(types);
    RegisterPeopleGenerators(types);
    RegisterGridTexture(types);
    // The sound catalogue and its object per sound, from a sound list.
    types.AddObjectGenerator("SoundCatalogue",
                             {engine::MakeParam("file", std::string("data/sounds.json"))},
                             [](const engine::GeneratorArgs& args, engine::Engine& engine) {
                                 return ReadSoundCatalogue(engine, args.Get<std::string>("file"));
                             });
    // The items manager's records, each with its model and icon, from an item file; a file that
    // cannot be used stops the scene file's reading.
    types.AddObjectGenerator(
        "ItemCatalogue", {engine::MakeParam("file", std::string("data/items.json"))},
        [](const engine::GeneratorArgs& args, engine::Engine&) -> engine::Result<Filler> {
            const std::string path = engine::ContentFolder::Current()
                                         .Resolve(args.Get<std::string>("file"))
                                         .value_or(args.Get<std::string>("file"));
            if (auto checked = LoadItemCatalogue(path); !checked)
                return engine::Result<Filler>::Fail(checked.Error());
            return Filler([path](engine::SceneObject& object) {
                if (auto* items = object.GetComponent<game::ItemsManager>())
                    FillItemsManager(*items, path);
            });
        });
    // A world item placed by a scene file (a mission's own loot): the catalogue's record of that
    // name, loot first, gives it its model; a name the catalogue lacks stops the file's reading.
    types.AddObjectGenerator(
        "CatalogueItem", {engine::MakeParam("item", std::string())},
        [](const engine::GeneratorArgs& args, engine::Engine&) -> engine::Result<Filler> {
            const std::string name = args.Get<std::string>("item");
            auto catalogue = LoadItemCatalogue(ItemCatalogueFile());
            if (!catalogue) return engine::Result<Filler>::Fail(catalogue.Error());
            std::shared_ptr<game::ItemDataScriptable> record;
            for (const auto& data : catalogue->items) {
                if (data && game::HouseItemTypeName(data->houseItemType) == name) record = data;
            }
            if (!record) {
                return engine::Result<Filler>::Fail("the item catalogue has no loot named \"" +
                                                    name + "\"");
            }
            return Filler([record](engine::SceneObject& object) {
                if (auto* item = object.GetComponent<game::Item>())
                    item->SetValues(object.Name(), false, record);
            });
        });
    // The advertising, remote-settings and analytics managers with the advert cards.
    AddFiller(types, "AdsPackageGroup", FillAdsPackageGroup);
    // The display and its panels, built into the canvas manager on its object.
    AddFiller(types, "PlayerHud", FillPlayerHud);
    // The ad-break timer with its panel, given to the registry on its object.
    AddFiller(types, "AdTimer", FillAdTimer);
    // The clock's day of light, sky and fog colours.
    AddFiller(types, "DayLightingPreset", FillDayLightingPreset);
    // Built by code until they are files: the floating cards.
    types.AddTemplate(ItemDetailsCardTemplate());
    types.AddTemplate(HouseItemDetailsCardTemplate());
}

}  // namespace content
