#include "content/ContentTypes.h"

#include <string>

#include "content/AdsPackage.h"
#include "content/BuildingBlocks.h"
#include "content/CityMeshes.h"
#include "content/FurnitureMeshes.h"
#include "content/GridTexture.h"
#include "content/HouseGenerators.h"
#include "content/PawnShopMeshes.h"
#include "content/SoundCatalogue.h"
#include "engine/core/TypeRegistry.h"

namespace content {

void RegisterContentTypes(engine::TypeRegistry& types) {
    RegisterBuildingBlocks(types);
    RegisterHouseGenerators(types);
    RegisterFurnitureMeshes(types);
    RegisterCityMeshes(types);
    RegisterPawnShopMeshes(types);
    RegisterGridTexture(types);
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
