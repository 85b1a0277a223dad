#include "content/ContentTypes.h"

#include <string>

#include "content/AdsPackage.h"
#include "content/SoundCatalogue.h"
#include "engine/core/TypeRegistry.h"

namespace content {

void RegisterContentTypes(engine::TypeRegistry& types) {
    // The sound catalogue and its object per sound, from a sound list.
    types.AddObjectGenerator("SoundCatalogue",
                             {engine::MakeParam("file", std::string("data/sounds.json"))},
                             [](const engine::GeneratorArgs& args, engine::Engine& engine) {
                                 return ReadSoundCatalogue(engine, args.Get<std::string>("file"));
                             });
    // The advertising, remote-settings and analytics managers with the advert cards.
    types.AddObjectGenerator(
        "AdsPackageGroup", {}, [](const engine::GeneratorArgs&, engine::Engine&) {
            return engine::Result<engine::GeneratorInfo::ObjectFiller>(
                engine::GeneratorInfo::ObjectFiller(FillAdsPackageGroup));
        });
}

}  // namespace content
