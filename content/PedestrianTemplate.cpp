#include "content/PedestrianTemplate.h"

#include "content/PeopleModels.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/npc/OutdoorAI.h"

namespace content {
namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.8f;
// The way: a box round the pedestrian reaching a metre and a half ahead, as wide as a person
// passing it; a player pressed against the pedestrian from any side stands in it.
const glm::vec3 kWaySize{1.4f, 1.8f, 2.6f};
const glm::vec3 kWayCentre{0.0f, 0.9f, 0.4f};

}  // namespace

engine::Template PedestrianTemplate() {
    return engine::Template("Pedestrian", [](engine::SceneObject& root) {
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.SetRadius(kBodyRadius);
        body.SetHeight(kBodyHeight);
        body.SetCentre({0.0f, kBodyHeight * 0.5f, 0.0f});
        auto& way = root.AddComponent<engine::BoxCollider>();
        way.SetIsTrigger(true);
        way.SetSize(kWaySize);
        way.SetCentre(kWayCentre);
        auto& agent = root.AddComponent<engine::NavAgent>();
        agent.radius = kBodyRadius;
        agent.height = kBodyHeight;
        auto& walker = root.AddComponent<game::OutdoorAI>();
        walker.boysModelTemplates = MaleModelTemplates();
        walker.girlsModelTemplates = FemaleModelTemplates();
    });
}

}  // namespace content
