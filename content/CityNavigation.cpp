#include "content/CityNavigation.h"

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "content/GroundLevels.h"
#include "content/PedestrianTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavModifierVolume.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "game/frame/SingletonManager.h"
#include "game/npc/AIManager.h"
#include "game/npc/AISpawner.h"
#include "game/world/HouseHandler.h"

namespace content {
namespace {

// An area volume reaches this far above and below the top of its slab, metres.
constexpr float kVolumeReach = 0.2f;
// A kerb link starts and ends this far from the kerb on either side: beyond the strip the
// mesh keeps clear along every edge.
constexpr float kLinkReach = 0.75f;
constexpr float kLinkRadius = 0.6f;
// Enough characters for the agents of the crowd, with room to spare.
constexpr int kCrowdCapacity = 64;

constexpr int kMinPedestrians = 8;
constexpr int kMaxPedestrians = 10;
constexpr int kWalkingPedestrians = 6;
constexpr int kPoliceSpawnPoints = 4;
// One patrol car per spawn point at most, so every officer can be out at once.
constexpr int kMinOfficers = 2;
constexpr int kMaxOfficers = 3;

bool Named(const engine::SceneObject& object, std::string_view prefix) {
    return object.Name().starts_with(prefix);
}

// Gives the top of the slab's box `area`.
void MarkTop(engine::SceneObject& slab, int area) {
    const auto* box = slab.GetComponent<engine::BoxCollider>();
    if (!box) return;
    auto& volume = slab.AddComponent<engine::NavModifierVolume>();
    volume.area = area;
    volume.size = {box->Size().x, kVolumeReach * 2.0f, box->Size().z};
    volume.centre = box->Centre() + glm::vec3(0.0f, box->Size().y * 0.5f, 0.0f);
}

engine::SceneObject& Point(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                           const glm::vec3& world) {
    engine::SceneObject& point = scene.CreateObject(name, &parent);
    point.GetTransform().SetPosition(world);
    return point;
}

// The crossing walks along its local z from kerb to kerb; at each end a link joins the
// sidewalk's top to the crossing, a step too tall for the mesh to take.
void LinkKerbs(engine::Scene& scene, engine::SceneObject& crossing) {
    const auto* box = crossing.GetComponent<engine::BoxCollider>();
    if (!box) return;
    const engine::Transform& transform = crossing.GetTransform();
    const float half = box->Size().z * 0.5f;
    const float top = box->Centre().y + box->Size().y * 0.5f;
    for (const float side : {1.0f, -1.0f}) {
        const std::string end = side > 0.0f ? "Far" : "Near";
        engine::SceneObject& link = scene.CreateObject("KerbLink" + end, &crossing.GetTransform());
        glm::vec3 onWalk = transform.TransformPoint({0.0f, top, side * (half + kLinkReach)});
        onWalk.y = kWalkTop;
        const glm::vec3 onCrossing =
            transform.TransformPoint({0.0f, top, side * (half - kLinkReach)});
        auto& kerb = link.AddComponent<engine::OffMeshLink>();
        kerb.startTransform = &Point(scene, link.GetTransform(), "Kerb", onWalk);
        kerb.endTransform = &Point(scene, link.GetTransform(), "Crossing", onCrossing);
        kerb.area = engine::NavAreas::GetAreaFromName("WalkAndRoad");
        kerb.radius = kLinkRadius;
    }
}

// Residents walk their houses' floors, and nothing else.
void MarkHouseFloors(engine::SceneObject& city) {
    for (game::HouseHandler* house : city.GetComponentsInChildren<game::HouseHandler>(true)) {
        if (engine::Transform* floor = house->GetTransform().Find("Shell/Floor")) {
            MarkTop(floor->Owner(), engine::NavAreas::kHouseAI);
        } else {
            engine::Log::Error("House {} has no \"Shell/Floor\" for its residents to walk",
                               house->houseNum);
        }
    }
}

void MarkStreets(engine::Scene& scene, engine::SceneObject& city) {
    engine::Transform* streets = city.GetTransform().Find("Streets");
    if (!streets) {
        engine::Log::Error("The City has no \"Streets\" to walk on");
        return;
    }
    // Crossings lie over the roads; marked later, they win there.
    const struct {
        const char* prefix;
        const char* area;
    } kinds[] = {{"Road", "Road"}, {"SideWalk", "SideWalk"}, {"Crossing", "WalkAndRoad"}};
    for (const auto& kind : kinds) {
        for (engine::Transform* child : streets->Children()) {
            if (Named(child->Owner(), kind.prefix)) {
                MarkTop(child->Owner(), engine::NavAreas::GetAreaFromName(kind.area));
            }
        }
    }
    for (engine::Transform* child : streets->Children()) {
        if (Named(child->Owner(), "Crossing")) LinkKerbs(scene, child->Owner());
    }
}

game::AISpawner& BuildSpawner(engine::Scene& scene, engine::SceneObject& city,
                              const engine::Template& officer, const engine::Template& resident) {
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
    // Without an officer the pool is empty, and reports are only logged.
    spawner.poolConfigs.push_back({.type = game::AIType::Police,
                                   .template_ = officer,
                                   .minCount = officer.IsSet() ? kMinOfficers : 0,
                                   .maxCount = officer.IsSet() ? kMaxOfficers : 0});
    spawner.houseAITemplate = resident;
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
                         game::SingletonManager& registry, const engine::Template& officer,
                         const engine::Template& resident) {
    MarkStreets(scene, city);
    MarkHouseFloors(city);
    auto& surface = scene.CreateObject("CityNavigation").AddComponent<engine::NavMeshSurface>();
    surface.sourceRoot = &city;
    surface.maxAgents = kCrowdCapacity;
    registry.aiManager = &scene.CreateObject("aiManager").AddComponent<game::AIManager>();
    registry.aiSpawner = &BuildSpawner(scene, city, officer, resident);
}

}  // namespace content
