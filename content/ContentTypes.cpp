#include "content/ContentTypes.h"

#include <memory>
#include <string>

#include <fmt/format.h>
#include "content/AdsPackage.h"
#include "content/CarTemplates.h"
#include "content/PeopleModels.h"
#include "content/SoundCatalogue.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace content {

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
}

}  // namespace content
