/*
 * Builds the character list for automation snapshots afresh each time one is taken. The field
 * callback finds the spawner, walks its roster and then its houses' residents, and turns each
 * character into a JSON entry whose state word is worked out from the components it carries. It
 * only reads the scene.
 */
#include "game/npc/NpcAutomation.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/ObjectPath.h"
#include "engine/automation/SnapshotWriter.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "game/npc/AIBase.h"
#include "game/npc/AISpawner.h"
#include "game/npc/HouseResidentAI.h"
#include "game/npc/OutdoorAI.h"
#include "game/npc/PoliceAI.h"

namespace game {
namespace {

using nlohmann::ordered_json;

// Being hidden is tested first because a pooled character's components can still hold flags from
// its last outing, such as a resident hidden in mid-scare.
std::string StateOf(const engine::SceneObject& character) {
    if (!character.ActiveInHierarchy()) return "pooled";
    if (const auto* walker = character.GetComponent<OutdoorAI>()) {
        // Blocked wins over crossing when both hold.
        if (walker->isWaiting) return "blocked";
        if (walker->agent && walker->agent->IsOnOffMeshLink()) return "crossing";
        return "walking";
    }
    if (const auto* resident = character.GetComponent<HouseResidentAI>())
        return resident->isScared ? "scared" : "watching";
    if (const auto* officer = character.GetComponent<PoliceAI>()) {
        switch (officer->Phase()) {
            case PoliceAI::ChasePhase::Dispatched:
                return "dispatched";
            case PoliceAI::ChasePhase::Investigating:
                return "investigating";
            case PoliceAI::ChasePhase::Returning:
                return "returning";
        }
    }
    // Reached by a character with none of the three components, or by an officer in a phase not
    // listed above.
    return "active";
}

ordered_json Vec3(const glm::vec3& v) {
    return ordered_json::array({v.x, v.y, v.z});
}

ordered_json Entry(AIType type, const engine::SceneObject& character) {
    ordered_json entry{{"path", engine::ObjectPath::Of(character)},
                       {"type", AITypeName(type)},
                       {"active", character.ActiveInHierarchy()},
                       {"position", Vec3(character.GetTransform().Position())},
                       {"state", StateOf(character)}};
    // A hidden character may keep an old destination in its agent, so one is written only while it
    // is shown.
    const engine::NavAgent* agent = character.GetComponent<engine::NavAgent>();
    if (character.ActiveInHierarchy() && agent && agent->HasDestination()) {
        entry["destination"] = Vec3(agent->Destination());
    }
    return entry;
}

ordered_json NpcsField(engine::Engine& engine) {
    ordered_json npcs = ordered_json::array();
    const AISpawner* spawner = engine.FindObjectOfType<AISpawner>();
    if (!spawner) return npcs;
    for (const auto& [type, character] : spawner->Roster()) {
        if (character) npcs.push_back(Entry(type, *character));
    }
    // Residents are kept per house and not in the roster, so they follow the pooled characters.
    // Empty references are skipped in both loops.
    for (const HouseAIPool& house : spawner->houseAIPool) {
        for (const engine::Ref<AIBase>& resident : house.houseAI) {
            if (resident) npcs.push_back(Entry(AIType::House, resident->Owner()));
        }
    }
    return npcs;
}

}  // namespace

// The callback keeps the engine by reference, so the engine must outlive the snapshot writer's use
// of this field.
void RegisterNpcAutomation(engine::Engine& engine, engine::SnapshotWriter& snapshots) {
    snapshots.AddField("npcs", [&engine] { return NpcsField(engine); });
}

}  // namespace game
