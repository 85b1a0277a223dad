#include "content/CityNavigation.h"

#include <string>

#include "content/PedestrianTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/frame/SingletonManager.h"
#include "game/npc/AIManager.h"
#include "game/npc/AISpawner.h"

namespace content {
namespace {

// Enough characters for the agents of the crowd, with room to spare.
constexpr int kCrowdCapacity = 64;

constexpr int kMinPedestrians = 8;
constexpr int kMaxPedestrians = 10;
constexpr int kWalkingPedestrians = 6;
constexpr int kPoliceSpawnPoints = 4;

game::AISpawner& BuildSpawner(engine::Scene& scene, engine::SceneObject& city) {
    engine::SceneObject& object = scene.CreateObject("aiSpawner");
    if (const engine::Transform* place = city.GetTransform().Find("aiSpawnerPos")) {
        object.GetTransform().SetPosition(place->Position());
    } else {
        engine::Log::Error("The City has no \"aiSpawnerPos\"; its people gather at its centre");
    }
    auto& spawner = object.AddComponent<game::AISpawner>();
    spawner.poolConfigs.push_back({.type = game::AIType::Road,
                                   .template_ = PedestrianTemplate(),
                                   .minCount = kMinPedestrians,
                                   .maxCount = kMaxPedestrians,
                                   .maxActive = kWalkingPedestrians});
    // The officers come later; the empty pool already takes the reports.
    game::AIPoolConfig police;
    police.type = game::AIType::Police;
    spawner.poolConfigs.push_back(police);
    for (int i = 1; i <= kPoliceSpawnPoints; ++i) {
        if (engine::Transform* point =
                city.GetTransform().Find("PoliceSpawnPoint" + std::to_string(i))) {
            spawner.policeSpawnPoints.emplace_back(&point->Owner());
        }
    }
    return spawner;
}

}  // namespace

void BuildCityNavigation(engine::Scene& scene, engine::SceneObject& city,
                         game::SingletonManager& registry) {
    auto& surface = scene.CreateObject("CityNavigation").AddComponent<engine::NavMeshSurface>();
    surface.sourceRoot = &city;
    surface.maxAgents = kCrowdCapacity;
    registry.aiManager = &scene.CreateObject("aiManager").AddComponent<game::AIManager>();
    registry.aiSpawner = &BuildSpawner(scene, city);
}

}  // namespace content
