#include "content/ContentTypes.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/AdsPackage.h"
#include "content/CarTemplates.h"
#include "content/HousePictures.h"
#include "content/InspectionPicture.h"
#include "content/ItemIcons.h"
#include "content/KeyboardOrTouch.h"
#include "content/LocationIcons.h"
#include "content/LockpickingPanel.h"
#include "content/PeopleModels.h"
#include "content/PlainFaces.h"
#include "content/SoundCatalogue.h"
#include "content/TypeIcons.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace content {
namespace {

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
    // The police's patrol car.
    types.AddMeshGenerator(
        "PoliceCar", {},
        [](const engine::GeneratorArgs&) -> engine::Result<std::shared_ptr<engine::Mesh>> {
            return std::make_shared<engine::Mesh>(PoliceCarMesh());
        });
    // The City's people, for character templates to dress in.
    for (const engine::Template& person : MaleModelTemplates()) types.AddTemplate(person);
    for (const engine::Template& person : FemaleModelTemplates()) types.AddTemplate(person);
    // One of them put into an object, standing or seated (a driver at the wheel).
    types.AddObjectGenerator(
        "Person", {engine::MakeParam("model", std::string()), engine::MakeParam("sitting", false)},
        [](const engine::GeneratorArgs& args,
           engine::Engine& engine) -> engine::Result<engine::GeneratorInfo::ObjectFiller> {
            using Filler = engine::GeneratorInfo::ObjectFiller;
            const std::string name = args.Get<std::string>("model");
            const engine::Template* model = engine.Types().FindTemplate(name);
            if (!model) {
                return engine::Result<Filler>::Fail(fmt::format("no person is named \"{}\"", name));
            }
            const bool sitting = args.Get<bool>("sitting");
            return engine::Result<Filler>(
                Filler([model = *model, sitting](engine::SceneObject& object) {
                    engine::SceneObject& person =
                        object.GetEngine().Instantiate(model, &object.GetTransform());
                    if (auto* animator = person.GetComponentInChildren<engine::Animator>(true))
                        animator->SetBool("Sit", sitting);
                }));
        });
    // The sound catalogue and its object per sound, from a sound list.
    types.AddObjectGenerator("SoundCatalogue",
                             {engine::MakeParam("file", std::string("data/sounds.json"))},
                             [](const engine::GeneratorArgs& args, engine::Engine& engine) {
                                 return ReadSoundCatalogue(engine, args.Get<std::string>("file"));
                             });
    // The advertising, remote-settings and analytics managers with the advert cards.
    types.AddObjectGenerator("AdsPackageGroup", {},
                             [](const engine::GeneratorArgs&, engine::Engine&) {
                                 return engine::Result<engine::GeneratorInfo::ObjectFiller>(
                                     engine::GeneratorInfo::ObjectFiller(FillAdsPackageGroup));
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
            return engine::Result<engine::GeneratorInfo::ObjectFiller>(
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
            return engine::Result<engine::GeneratorInfo::ObjectFiller>(
                [keyboard = args.Get<std::string>("keyboard"),
                 touch = args.Get<std::string>("touch")](engine::SceneObject& object) {
                    ChooseKeyboardText(object, keyboard, touch);
                });
        });
    types.AddObjectGenerator("TouchOnly", {}, [](const engine::GeneratorArgs&, engine::Engine&) {
        return engine::Result<engine::GeneratorInfo::ObjectFiller>(KeepForTouchOnly);
    });
    // The pictures of the scene's houses, for the job board's rows.
    types.AddObjectGenerator("HousePictures", {},
                             [](const engine::GeneratorArgs&, engine::Engine&) {
                                 return engine::Result<engine::GeneratorInfo::ObjectFiller>(
                                     [](engine::SceneObject& board) {
                                         ProvideHousePictures(board.GetEngine(), board.GetScene());
                                     });
                             });
    // The lock's animator on the lockpicking panel.
    types.AddObjectGenerator(
        "LockAnimations", {}, [](const engine::GeneratorArgs&, engine::Engine&) {
            return engine::Result<engine::GeneratorInfo::ObjectFiller>(AddLockAnimations);
        });
    RegisterSpriteGenerators(types);
}

}  // namespace content
