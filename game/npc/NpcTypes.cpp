/*
 * Tells the type registry which names in scene and template files stand for which enums,
 * components, records and members. Enums come first, then the shared character base and the
 * classes built on it, then the lights, the records and the spawner. Only members meant to be set
 * in data are listed; state that the classes work out while running is left to their code.
 */
#include "game/npc/NpcTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/npc/AIBase.h"
#include "game/npc/AIManager.h"
#include "game/npc/AIPoolConfig.h"
#include "game/npc/AISpawner.h"
#include "game/npc/HouseAIActivationData.h"
#include "game/npc/HouseResidentAI.h"
#include "game/npc/OutdoorAI.h"
#include "game/npc/PoliceAI.h"
#include "game/npc/PoliceCarLightsHandler.h"

namespace game {

void RegisterNpcTypes(engine::TypeRegistry& types) {
    // Each name is paired with its enumerator by hand, so a new kind needs a line here as well as
    // in the enum.
    types.AddEnum<AIType>(
        "AIType", {{"Police", AIType::Police}, {"House", AIType::House}, {"Road", AIType::Road}});
    types.AddEnum<HouseResidentType>("HouseResidentType",
                                     {{"FixedPointSit", HouseResidentType::FixedPointSit},
                                      {"FixedPointStand", HouseResidentType::FixedPointStand},
                                      {"MoveInsideHouse", HouseResidentType::MoveInsideHouse},
                                      {"GoOutAndReturn", HouseResidentType::GoOutAndReturn}});
    // Registered as a base: the three character types below name it as their parent, so its fields
    // are not repeated in their lists.
    types.AddBase<AIBase>("AIBase")
        .Field("isBoy", &AIBase::isBoy)
        .Field("isGenderRendomize", &AIBase::isGenderRendomize)
        .Field("boysModelTemplates", &AIBase::boysModelTemplates)
        .Field("girlsModelTemplates", &AIBase::girlsModelTemplates)
        .Field("anim", &AIBase::anim)
        .Field("behaviorUpdateInterval", &AIBase::behaviorUpdateInterval);
    // agent, rigid, isScared and nextMoveTime are absent because the class fills them itself:
    // PrepareAgent finds the first two, and the behaviour code sets the others.
    types.Add<HouseResidentAI, AIBase>("HouseResidentAI")
        .Field("residentType", &HouseResidentAI::residentType)
        .Field("scareRange", &HouseResidentAI::scareRange)
        .Field("scareRayHeight", &HouseResidentAI::scareRayHeight)
        .Field("taskPoints", &HouseResidentAI::taskPoints)
        .Field("fixedPoint", &HouseResidentAI::fixedPoint)
        .Field("outsideTarget", &HouseResidentAI::outsideTarget)
        .Field("stopTimeAtWindow", &HouseResidentAI::stopTimeAtWindow)
        .Field("moveInterval", &HouseResidentAI::moveInterval);
    // The area masks and the walking direction are left out, since OutdoorAI works them out in
    // PrepareAgent.
    types.Add<OutdoorAI, AIBase>("OutdoorAI")
        .Field("moveSpeed", &OutdoorAI::moveSpeed)
        .Field("pathCheckDistance", &OutdoorAI::pathCheckDistance)
        .Field("waitTime", &OutdoorAI::waitTime);
    types.Add<PoliceAI, AIBase>("PoliceAI")
        .Field("chaseSpeed", &PoliceAI::chaseSpeed)
        .Field("stoppingDistance", &PoliceAI::stoppingDistance)
        .Field("investigationRange", &PoliceAI::investigationRange);
    types.Add<PoliceCarLightsHandler>("PoliceCarLightsHandler")
        .Field("switchTime", &PoliceCarLightsHandler::switchTime)
        .Field("light01", &PoliceCarLightsHandler::light01)
        .Field("light02", &PoliceCarLightsHandler::light02);

    // A plain struct and not a component, hence a record. The keys repeat the member names letter
    // for letter, odd spellings included; changing a key here means changing it in the data that
    // uses it.
    types.AddRecord<HouseAIActivationData>("HouseAIActivationData")
        .Field("isBoy", &HouseAIActivationData::isBoy)
        .Field("isMoveOnHouse", &HouseAIActivationData::isMoveOnHouse)
        .Field("isSitOnPlace", &HouseAIActivationData::isSitOnPlace)
        .Field("isStandOnPlace", &HouseAIActivationData::isStandOnPlace)
        .Field("playerDetectRange", &HouseAIActivationData::playerDetectRange)
        .Field("playerDetectHeight", &HouseAIActivationData::playerDetectHeight)
        .Field("sitingPlaceTrans", &HouseAIActivationData::sitingPlaceTrans)
        .Field("standingPlaceTras", &HouseAIActivationData::standingPlaceTras)
        .Field("allStandingPoses", &HouseAIActivationData::allStandingPoses);
    types.Add<AIManager>("AIManager");
    // `template` is a reserved word in C++, so the member carries a trailing underscore while the
    // key in the files does not.
    types.AddRecord<AIPoolConfig>("AIPoolConfig")
        .Field("type", &AIPoolConfig::type)
        .Field("template", &AIPoolConfig::template_)
        .Field("minCount", &AIPoolConfig::minCount)
        .Field("maxCount", &AIPoolConfig::maxCount)
        .Field("maxActive", &AIPoolConfig::maxActive);
    // The pools, the roster and the free police points are not fields, as they are built at run
    // time. The four methods listed can be reached by name through the registry; the spawner's
    // others, such as ActivatePolice, are for C++ callers only.
    types.Add<AISpawner>("AISpawner")
        .Field("poolConfigs", &AISpawner::poolConfigs)
        .Field("roadAIActivationRange", &AISpawner::roadAIActivationRange)
        .Field("roadAIMinSpawnDistance", &AISpawner::roadAIMinSpawnDistance)
        .Field("minDistanceBetweenAIs", &AISpawner::minDistanceBetweenAIs)
        .Field("houseAITemplate", &AISpawner::houseAITemplate)
        .Field("policeSpawnPoints", &AISpawner::policeSpawnPoints)
        .Methods({{"AllAIActivation", &AISpawner::AllAIActivation},
                  {"AllAIDeactivation", &AISpawner::AllAIDeactivation},
                  {"ActivateHouseAI", &AISpawner::ActivateHouseAI},
                  {"DeActivateHouseAI", &AISpawner::DeActivateHouseAI}});
}

}  // namespace game
