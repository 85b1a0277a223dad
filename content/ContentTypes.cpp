#include "content/ContentTypes.h"

#include <string>
#include <utility>
#include <vector>

#include "content/BuildingBlocks.h"
#include "content/CarMeshes.h"
#include "content/CityMeshes.h"
#include "content/DayLightingPreset.h"
#include "content/FurnitureMeshes.h"
#include "content/GridTexture.h"
#include "content/HouseGenerators.h"
#include "content/HousePictures.h"
#include "content/InspectionPicture.h"
#include "content/ItemCatalogue.h"
#include "content/ItemIcons.h"
#include "content/KeyboardOrTouch.h"
#include "content/LocationIcons.h"
#include "content/PawnShopMeshes.h"
#include "content/PeopleGenerators.h"
#include "content/PlainFaces.h"
#include "content/SoundCatalogue.h"
#include "content/TypeIcons.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/ContentFolder.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"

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

using Sprites = engine::Result<std::vector<engine::GeneratedSprite>>;
constexpr auto kColour = engine::ValueKind::Colour;

// A square picture `side` pixels a side, for a generator that checks its size.
Sprites OneSprite(const std::string& name, int side, std::vector<std::uint8_t> rgba) {
    if (side < 1) return Sprites::Fail("side must be 1 or more");
    return Sprites({{name, side, side, std::move(rgba)}});
}

void RegisterSpriteGenerators(engine::TypeRegistry& types) {
    const glm::vec4 white(1.0f);
    // One colour, drawn untinted: the faces of buttons, rows and slots, chosen and not.
    types.AddSpriteGenerator(
        "PlainFace", {engine::MakeParam("color", white, kColour), engine::MakeParam("side", 64)},
        [](const engine::GeneratorArgs& args, const std::string& name) {
            const int side = args.Get<int>("side");
            return OneSprite(name, side, DrawPlainFace(args.Get<glm::vec4>("color"), side));
        });
    types.AddSpriteGenerator("RoundedFace",
                             {engine::MakeParam("color", white, kColour),
                              engine::MakeParam("side", 64), engine::MakeParam("corner", 14.0f)},
                             [](const engine::GeneratorArgs& args, const std::string& name) {
                                 const int side = args.Get<int>("side");
                                 return OneSprite(name, side,
                                                  DrawRoundedFace(args.Get<glm::vec4>("color"),
                                                                  side, args.Get<float>("corner")));
                             });
    // White with a soft edge, for the images that tint it.
    types.AddSpriteGenerator("Disc", {engine::MakeParam("side", 128)},
                             [](const engine::GeneratorArgs& args, const std::string& name) {
                                 const int side = args.Get<int>("side");
                                 return OneSprite(name, side, DrawDisc(side));
                             });
    // Sets under names of their own, which the game's code looks up.
    types.AddSpriteGenerator("ItemIcons", {}, [](const engine::GeneratorArgs&, const std::string&) {
        return Sprites(DrawItemIcons());
    });
    types.AddSpriteGenerator("TypeIcons", {}, [](const engine::GeneratorArgs&, const std::string&) {
        return Sprites(DrawTypeIcons());
    });
    types.AddSpriteGenerator("LocationIcons", {},
                             [](const engine::GeneratorArgs&, const std::string&) {
                                 return Sprites(DrawLocationIcons());
                             });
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
    // The inspection camera's picture of the chosen item under its icon, where there is one.
    types.AddObjectGenerator(
        "InspectionPicture",
        {engine::MakeParam("picture", std::string("itemPicture")),
         engine::MakeParam("icon", std::string("itemIconImg")),
         engine::MakeParam("cornerAnchor", glm::vec2(0.0f, 1.0f)),
         engine::MakeParam("cornerPosition", glm::vec2(80.0f, -80.0f)),
         engine::MakeParam("cornerSize", glm::vec2(120.0f))},
        [](const engine::GeneratorArgs& args, engine::Engine&) {
            return engine::Result<Filler>(
                [picture = args.Get<std::string>("picture"), icon = args.Get<std::string>("icon"),
                 anchor = args.Get<glm::vec2>("cornerAnchor"),
                 position = args.Get<glm::vec2>("cornerPosition"),
                 size = args.Get<glm::vec2>("cornerSize")](engine::SceneObject& area) {
                    AddInspectionPicture(area, picture, icon, anchor, position, size);
                });
        });
    // Where a keyboard works a screen, the screen says so and leaves out its touch controls.
    types.AddObjectGenerator(
        "KeyboardText",
        {engine::MakeParam("keyboard", std::string()), engine::MakeParam("touch", std::string())},
        [](const engine::GeneratorArgs& args, engine::Engine&) {
            return engine::Result<Filler>(
                [keyboard = args.Get<std::string>("keyboard"),
                 touch = args.Get<std::string>("touch")](engine::SceneObject& object) {
                    ChooseKeyboardText(object, keyboard, touch);
                });
        });
    AddFiller(types, "TouchOnly", KeepForTouchOnly);
    // The pictures of the scene's houses, for the job board's rows.
    AddFiller(types, "HousePictures", [](engine::SceneObject& board) {
        ProvideHousePictures(board.GetEngine(), board.GetScene());
    });
    RegisterSpriteGenerators(types);
    // The clock's day of light, sky and fog colours.
    AddFiller(types, "DayLightingPreset", FillDayLightingPreset);
}

}  // namespace content
