#include "game/npc/AISpawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/npc/AIBase.h"
#include "game/npc/PoliceAI.h"

namespace game {
namespace {

constexpr float kRingCheckSeconds = 1.0f;
constexpr int kRoadPositionTries = 10;
// How far from a candidate a sidewalk point may be found, metres.
constexpr float kSidewalkSnap = 5.0f;

AIBase* Character(engine::SceneObject& object) {
    return object.GetComponent<AIBase>();
}

}  // namespace

void AISpawner::OnCreate() {
    for (const AIPoolConfig& config : poolConfigs) {
        if (configLookup.contains(config.type)) {
            engine::Log::Error("{} lists the {} pool twice; the later one is left out",
                               Owner().Name(), AITypeName(config.type));
            continue;
        }
        BuildPool(config);
    }
    AllAIActivation();
    availablePolicePoints = policeSpawnPoints;
}

void AISpawner::OnDestroy() {
    if (policeListener_ != 0) PoliceAI::OnSuspiciousActivity.Remove(policeListener_);
    policeListener_ = 0;
}

void AISpawner::BuildPool(const AIPoolConfig& config) {
    const int count = GetRandom().Range(config.minCount, config.maxCount + 1);
    std::deque<engine::Ref<engine::SceneObject>>& queue = inactivePools[config.type];
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& character = GetEngine().Instantiate(config.template_, nullptr);
        // Named so that scripts and snapshots can tell them apart: "Pedestrian3".
        character.SetName(config.template_.Name() + std::to_string(i + 1));
        character.SetActive(false);
        queue.emplace_back(&character);
        roster_.emplace_back(config.type, &character);
    }
    activePools[config.type];
    configLookup[config.type] = config;
    builtOrder_.push_back(config.type);
    if (config.type == AIType::Police && policeListener_ == 0) {
        policeListener_ = PoliceAI::OnSuspiciousActivity.Add(
            [this](const glm::vec3& target) { ActivatePolice(target); });
    }
}

void AISpawner::AllAIActivation() {
    if (ManageRoadAICoro) StopRoutine(ManageRoadAICoro);
    ManageRoadAICoro = StartRoutine(ManageRoadAI());
}

engine::Routine AISpawner::ManageRoadAI() {
    while (true) {
        co_await engine::WaitForSeconds(kRingCheckSeconds);
        const auto config = configLookup.find(AIType::Road);
        if (config == configLookup.end()) continue;
        const glm::vec3 centre = GetTransform().Position();
        std::vector<engine::SceneObject*> strayed;
        for (const engine::Ref<engine::SceneObject>& walker : activePools[AIType::Road]) {
            if (walker &&
                glm::distance(walker->GetTransform().Position(), centre) > roadAIActivationRange) {
                strayed.push_back(walker.Get());
            }
        }
        for (engine::SceneObject* walker : strayed) DeactivateAI(AIType::Road, *walker);
        const int missing =
            config->second.maxActive - static_cast<int>(activePools[AIType::Road].size());
        for (int i = 0; i < missing; ++i) ActivateRoadAI();
    }
}

void AISpawner::ActivateRoadAI() {
    std::deque<engine::Ref<engine::SceneObject>>& queue = inactivePools[AIType::Road];
    if (queue.empty()) return;
    const glm::vec3 position = GetRandomRoadPosition();
    if (position == glm::vec3(0.0f)) return;
    engine::Ref<engine::SceneObject> walker = queue.front();
    queue.pop_front();
    if (!walker) return;
    engine::Transform& transform = walker->GetTransform();
    transform.SetPosition(position);
    transform.LookAt(GetTransform().Position());
    // Upright whatever the heights of the two points.
    const glm::vec3 forward = transform.Forward();
    if (glm::length(glm::vec2(forward.x, forward.z)) > 1e-4f) {
        transform.SetRotation(
            glm::angleAxis(std::atan2(forward.x, forward.z), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    walker->SetActive(true);
    if (AIBase* character = Character(*walker)) character->OnActivated();
    activePools[AIType::Road].push_back(walker);
}

glm::vec3 AISpawner::GetRandomRoadPosition() {
    engine::NavMeshSurface* surface = engine::NavMeshSurface::Find(GetEngine());
    if (!surface) return glm::vec3(0.0f);
    const std::uint32_t sidewalk =
        engine::NavAreas::Bit(engine::NavAreas::GetAreaFromName("SideWalk"));
    const glm::vec3 centre = GetTransform().Position();
    engine::Random& random = GetRandom();
    for (int attempt = 0; attempt < kRoadPositionTries; ++attempt) {
        const float angle = glm::radians(random.Range(0.0f, 360.0f));
        const float distance = random.Range(roadAIMinSpawnDistance, roadAIActivationRange);
        const glm::vec3 candidate =
            centre + glm::vec3(std::cos(angle) * distance, 0.0f, std::sin(angle) * distance);
        engine::NavMeshHit hit;
        if (!surface->Mesh().SamplePosition(candidate, kSidewalkSnap, sidewalk, hit)) continue;
        if (glm::distance(hit.position, centre) < roadAIMinSpawnDistance) continue;
        const std::vector<engine::Ref<engine::SceneObject>>& walking = activePools[AIType::Road];
        const bool crowded = std::any_of(
            walking.begin(), walking.end(), [&](const engine::Ref<engine::SceneObject>& other) {
                return other && glm::distance(other->GetTransform().Position(), hit.position) <
                                    minDistanceBetweenAIs;
            });
        if (crowded) continue;
        return hit.position;
    }
    return glm::vec3(0.0f);
}

void AISpawner::DeactivateAI(AIType type, engine::SceneObject& character) {
    if (AIBase* base = Character(character)) base->OnDeactivated();
    character.SetActive(false);
    std::erase_if(activePools[type], [&](const engine::Ref<engine::SceneObject>& active) {
        return active.Get() == &character;
    });
    inactivePools[type].emplace_back(&character);
    if (type != AIType::Police) return;
    // The free spawn point nearest the officer is free again.
    const glm::vec3 at = character.GetTransform().Position();
    const engine::Ref<engine::SceneObject>* nearest = nullptr;
    float best = 0.0f;
    for (const engine::Ref<engine::SceneObject>& point : policeSpawnPoints) {
        if (!point) continue;
        const bool available = std::find(availablePolicePoints.begin(), availablePolicePoints.end(),
                                         point) != availablePolicePoints.end();
        if (available) continue;
        const float distance = glm::distance(point->GetTransform().Position(), at);
        if (!nearest || distance < best) {
            nearest = &point;
            best = distance;
        }
    }
    if (nearest) availablePolicePoints.push_back(*nearest);
}

void AISpawner::AllAIDeactivation() {
    if (ManageRoadAICoro) StopRoutine(ManageRoadAICoro);
    ManageRoadAICoro = {};
    for (const AIType type : builtOrder_) {
        const std::vector<engine::Ref<engine::SceneObject>> snapshot = activePools[type];
        for (const engine::Ref<engine::SceneObject>& character : snapshot) {
            if (character) DeactivateAI(type, *character);
        }
    }
    if (SoundCollection* sounds = SoundCollection::Instance.Get()) {
        if (PlaySfx* siren = sounds->GetSfx(SoundId::PoliceSciren)) siren->Stop();
    }
}

void AISpawner::ActivateHouseAI(int houseNum) {
    const auto entry =
        std::find_if(houseAIPool.begin(), houseAIPool.end(),
                     [&](const HouseAIPool& pool) { return pool.houseNum == houseNum; });
    if (entry == houseAIPool.end()) return;
    for (const engine::Ref<AIBase>& resident : entry->houseAI) {
        if (!resident) continue;
        resident->Owner().SetActive(true);
        resident->OnActivated();
    }
}

void AISpawner::DeActivateHouseAI(int houseNum) {
    const auto entry =
        std::find_if(houseAIPool.begin(), houseAIPool.end(),
                     [&](const HouseAIPool& pool) { return pool.houseNum == houseNum; });
    if (entry == houseAIPool.end()) return;
    for (const engine::Ref<AIBase>& resident : entry->houseAI) {
        if (resident) resident->OnDeactivated();
    }
}

// Sending an officer out needs the officers' chase, which arrives with the police themselves;
// until then the police pool holds nobody and every report ends here.
void AISpawner::ActivatePolice(const glm::vec3& /*target*/) {
    if (inactivePools[AIType::Police].empty() && activePools[AIType::Police].empty()) {
        engine::Log::Warning("No police available to chase and no active police found.");
    }
}

}  // namespace game
