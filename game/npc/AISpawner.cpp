/*
 * Keeps pools of characters, moving them between an inactive queue and an active list for each
 * type, and keeps the residents of houses in a list of their own. Creation builds the pools and
 * starts a loop that retires pedestrians too far from this object and brings others out on the
 * sidewalk around it. Police come out when PoliceAI raises its suspicious-activity event, each
 * taking a free spawn point, and retiring an officer frees a point again. Residents are made one
 * at a time and activated or deactivated by house number.
 */
#include "game/npc/AISpawner.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
#include "game/frame/SingletonManager.h"
#include "game/missions/MissionManager.h"
#include "game/npc/AIBase.h"
#include "game/npc/HouseResidentAI.h"
#include "game/npc/PoliceAI.h"
#include "game/world/HouseManager.h"

namespace game {
namespace {

constexpr float kRingCheckSeconds = 1.0f;
constexpr int kRoadPositionTries = 10;
// How far from a candidate a sidewalk point may be found, metres.
constexpr float kSidewalkSnap = 5.0f;

// Null when the object carries no AIBase, which the callers test for.
AIBase* Character(engine::SceneObject& object) {
    return object.GetComponent<AIBase>();
}

// Turns `transform` about the vertical to face `target`, upright whatever the heights of the two.
void FaceUpright(engine::Transform& transform, const glm::vec3& target) {
    const glm::vec3 way = target - transform.Position();
    // Straight above or below the target there is no direction to face, so the rotation stays as
    // it is.
    if (glm::length(glm::vec2(way.x, way.z)) <= 1e-4f) return;
    // The angle runs from +Z towards +X: a target along +Z gives 0 degrees, one along +X gives 90.
    transform.SetRotation(glm::angleAxis(std::atan2(way.x, way.z), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace

void AISpawner::OnCreate() {
    for (const AIPoolConfig& config : poolConfigs) {
        // The queue, the active list and the configuration are kept once per type, so a second
        // entry would mix with the first.
        if (configLookup.contains(config.type)) {
            engine::Log::Error("{} lists the {} pool twice; the later one is left out",
                               Owner().Name(), AITypeName(config.type));
            continue;
        }
        BuildPool(config);
    }
    AllAIActivation();
    // All police points start out free; ActivatePolice takes them from this list and DeactivateAI
    // puts them back.
    availablePolicePoints = policeSpawnPoints;
}

void AISpawner::OnDestroy() {
    // The listener captures this spawner, while the event belongs to the PoliceAI class, so the
    // listener must be removed before the spawner goes. Zero means that none was added.
    if (policeListener_ != 0) PoliceAI::OnSuspiciousActivity.Remove(policeListener_);
    policeListener_ = 0;
}

void AISpawner::BuildPool(const AIPoolConfig& config) {
    // The upper bound is left out, so the + 1 makes maxCount possible: with 2 and 4 the pool gets
    // 2, 3 or 4 characters.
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
    // The lookup alone creates the empty active list for this type.
    activePools[config.type];
    configLookup[config.type] = config;
    builtOrder_.push_back(config.type);
    if (config.type == AIType::Police && policeListener_ == 0) {
        policeListener_ = PoliceAI::OnSuspiciousActivity.Add(
            [this](const glm::vec3& target) { ActivatePolice(target); });
    }
}

void AISpawner::AllAIActivation() {
    // A loop already running is stopped first, so a repeated call leaves one loop, and a call
    // after AllAIDeactivation starts it afresh.
    if (ManageRoadAICoro) StopRoutine(ManageRoadAICoro);
    ManageRoadAICoro = StartRoutine(ManageRoadAI());
}

// Each pass first retires the walkers out of range and then fills the gaps, so those just retired
// can be brought out again in the same pass. The centre is read anew each time, so the ring
// follows this object.
engine::Routine AISpawner::ManageRoadAI() {
    while (true) {
        co_await engine::WaitForSeconds(kRingCheckSeconds);
        const auto config = configLookup.find(AIType::Road);
        if (config == configLookup.end()) continue;
        const glm::vec3 centre = GetTransform().Position();
        // Gathered first and retired afterwards, because DeactivateAI erases from the very list
        // being walked here.
        std::vector<engine::SceneObject*> strayed;
        for (const engine::Ref<engine::SceneObject>& walker : activePools[AIType::Road]) {
            if (walker &&
                glm::distance(walker->GetTransform().Position(), centre) > roadAIActivationRange) {
                strayed.push_back(walker.Get());
            }
        }
        for (engine::SceneObject* walker : strayed) DeactivateAI(AIType::Road, *walker);
        // With maxActive 8 and 6 walking, 2 are missing. A result of zero or less brings nobody
        // out and sends nobody away.
        const int missing =
            config->second.maxActive - static_cast<int>(activePools[AIType::Road].size());
        // An attempt may fail for want of a pooled walker or a place; the shortfall is then
        // counted again on the next pass.
        for (int i = 0; i < missing; ++i) ActivateRoadAI();
    }
}

void AISpawner::ActivateRoadAI() {
    std::deque<engine::Ref<engine::SceneObject>>& queue = inactivePools[AIType::Road];
    if (queue.empty()) return;
    const glm::vec3 position = GetRandomRoadPosition();
    // The zero vector means that no place was found. This is tested before the queue is touched,
    // so the walker keeps its turn.
    if (position == glm::vec3(0.0f)) return;
    engine::Ref<engine::SceneObject> walker = queue.front();
    queue.pop_front();
    // An entry whose object is gone has already left the queue here, and this call brings nobody
    // out.
    if (!walker) return;
    walker->GetTransform().SetPosition(position);
    FaceUpright(walker->GetTransform(), GetTransform().Position());
    walker->SetActive(true);
    if (AIBase* character = Character(*walker)) character->OnActivated();
    activePools[AIType::Road].push_back(walker);
}

// Draws points in the ring around this object and returns the first whose nearby sidewalk point is
// neither too close to the centre nor too close to another walker. When there is no navigation
// surface, or all tries fail, it returns the zero vector, which ActivateRoadAI reads as failure.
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
        // At an angle of 90 degrees and a distance of 20 the offset is 20 along Z and practically
        // nothing along X; the height stays that of the centre.
        const glm::vec3 candidate =
            centre + glm::vec3(std::cos(angle) * distance, 0.0f, std::sin(angle) * distance);
        engine::NavMeshHit hit;
        if (!surface->Mesh().SamplePosition(candidate, kSidewalkSnap, sidewalk, hit)) continue;
        // The sidewalk point can lie nearer than the candidate: one drawn at 20 m may land at 16
        // m, so the minimum is tested again on the point found.
        if (glm::distance(hit.position, centre) < roadAIMinSpawnDistance) continue;
        const std::vector<engine::Ref<engine::SceneObject>>& walking = activePools[AIType::Road];
        // Walkers brought out earlier in the same pass count too, as each joins the active list at
        // once.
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

// Retires one character: its behaviour stops, its object is switched off, and it goes from the
// active list to the back of the queue. For police a spawn point is freed as well.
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
        // Points already free are passed over, so only a taken one is given back and the list
        // gains no duplicate.
        if (available) continue;
        const float distance = glm::distance(point->GetTransform().Position(), at);
        if (!nearest || distance < best) {
            nearest = &point;
            best = distance;
        }
    }
    // Officers are not tied to the point they started from. After a chase, the nearest taken point
    // may be one that another officer used, but one point is freed all the same.
    if (nearest) availablePolicePoints.push_back(*nearest);
}

void AISpawner::AllAIDeactivation() {
    // The loop stops first, so that no later pass refills the pools being emptied. House residents
    // are left alone, as they are kept in houseAIPool.
    if (ManageRoadAICoro) StopRoutine(ManageRoadAICoro);
    ManageRoadAICoro = {};
    for (const AIType type : builtOrder_) {
        // A copy is walked, because DeactivateAI erases from the active list itself.
        const std::vector<engine::Ref<engine::SceneObject>> snapshot = activePools[type];
        for (const engine::Ref<engine::SceneObject>& character : snapshot) {
            if (character) DeactivateAI(type, *character);
        }
    }
    if (SoundCollection* sounds = SoundCollection::Instance.Get()) {
        if (PlaySfx* siren = sounds->GetSfx(SoundId::PoliceSciren)) siren->Stop();
    }
}

// Wakes the residents filed under this house number. If no house has any yet, it may ask the house
// manager to make them instead.
void AISpawner::ActivateHouseAI(int houseNum) {
    const auto entry =
        std::find_if(houseAIPool.begin(), houseAIPool.end(),
                     [&](const HouseAIPool& pool) { return pool.houseNum == houseNum; });
    if (entry != houseAIPool.end()) {
        for (const engine::Ref<AIBase>& resident : entry->houseAI) {
            if (!resident) continue;
            resident->Owner().SetActive(true);
            resident->OnActivated();
        }
        return;
    }
    // The first house entered in free play has its residents made here; once any house has
    // residents, a house that has none stays empty.
    if (!houseAIPool.empty()) return;
    const MissionManager* missions = MissionManager::Current();
    // Without a mission manager this counts as free play, and the residents are made.
    if (missions && missions->AllMissionsNotCompleted()) return;
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (HouseManager* houses = registry ? registry->houseManager.Get() : nullptr)
        houses->InstantiateHouseAIWithoutTriger(houseNum);
}

// Unlike DeactivateAI, this neither switches the objects off nor moves them to another list, so
// the entry stays for the next ActivateHouseAI.
void AISpawner::DeActivateHouseAI(int houseNum) {
    const auto entry =
        std::find_if(houseAIPool.begin(), houseAIPool.end(),
                     [&](const HouseAIPool& pool) { return pool.houseNum == houseNum; });
    if (entry == houseAIPool.end()) return;
    for (const engine::Ref<AIBase>& resident : entry->houseAI) {
        if (resident) resident->OnDeactivated();
    }
}

// Sends a pooled officer from the free point nearest the target. With nobody left in the pool, the
// active officer at the front of the list, the one out longest, is given the new target instead.
void AISpawner::ActivatePolice(const glm::vec3& target) {
    std::deque<engine::Ref<engine::SceneObject>>& pooled = inactivePools[AIType::Police];
    std::vector<engine::Ref<engine::SceneObject>>& out = activePools[AIType::Police];
    // Pooled officers of a destroyed scene object are no officers.
    std::erase_if(pooled, [](const engine::Ref<engine::SceneObject>& officer) { return !officer; });
    if (pooled.empty()) {
        if (out.empty()) {
            engine::Log::Warning("No police available to chase and no active police found.");
        } else if (PoliceAI* officer =
                       out.front() ? out.front()->GetComponent<PoliceAI>() : nullptr) {
            officer->InitializeChase(target);
        }
        return;
    }
    auto nearest = availablePolicePoints.end();
    float best = 0.0f;
    for (auto point = availablePolicePoints.begin(); point != availablePolicePoints.end();
         ++point) {
        if (!*point) continue;
        const float distance = glm::distance((*point)->GetTransform().Position(), target);
        // The end iterator stands for nothing chosen yet, so the first usable point is taken
        // whatever its distance. With points 30 m and 12 m from the target, the second replaces
        // the first.
        if (nearest == availablePolicePoints.end() || distance < best) {
            nearest = point;
            best = distance;
        }
    }
    // With no free point the call ends before an officer is taken, so the pool stays as it was.
    if (nearest == availablePolicePoints.end()) return;
    // Empty references were removed above, so the front one can be used without a test.
    engine::Ref<engine::SceneObject> officer = pooled.front();
    pooled.pop_front();
    engine::Transform& transform = officer->GetTransform();
    transform.SetPosition((*nearest)->GetTransform().Position());
    FaceUpright(transform, target);
    if (PoliceAI* police = officer->GetComponent<PoliceAI>()) police->InitializeChase(target);
    out.push_back(officer);
    // Erased last, because the iterator is needed for the position above and erasing makes it
    // invalid.
    availablePolicePoints.erase(nearest);
}

// Makes one resident from a house entry and files it under the house number. The flags are tried
// in the order sit, stand, walk, and the first one set decides, so an entry with both sit and walk
// set gives a sitting resident.
void AISpawner::SpawnHouseAI(int houseNum, const HouseAIActivationData& data,
                             const engine::Ref<engine::SceneObject>& houseOutTrans) {
    if (!houseAITemplate.IsSet()) {
        engine::Log::Warning("{} has no resident template; house {} stays empty", Owner().Name(),
                             houseNum);
        return;
    }
    engine::SceneObject& object = GetEngine().Instantiate(houseAITemplate, nullptr);
    HouseResidentAI* resident = object.GetComponent<HouseResidentAI>();
    if (!resident) {
        engine::Log::Error("The resident template \"{}\" has no HouseResidentAI",
                           houseAITemplate.Name());
        // The copy is already in the scene by now, so an early exit has to destroy it.
        GetEngine().Destroy(object);
        return;
    }
    engine::Ref<engine::SceneObject> place;
    if (data.isSitOnPlace) {
        resident->residentType = HouseResidentType::FixedPointSit;
        place = data.sitingPlaceTrans;
    } else if (data.isStandOnPlace) {
        resident->residentType = HouseResidentType::FixedPointStand;
        place = data.standingPlaceTras;
    } else if (data.isMoveOnHouse) {
        resident->residentType = HouseResidentType::MoveInsideHouse;
        // A walking resident also starts from the standing place; the standing poses become its
        // task points.
        place = data.standingPlaceTras;
        resident->taskPoints = data.allStandingPoses;
    } else {
        // Nowhere to be: such an entry makes nobody.
        engine::Log::Warning("House {}: a resident entry neither sits, stands nor walks", houseNum);
        GetEngine().Destroy(object);
        return;
    }
    resident->fixedPoint = place;
    resident->outsideTarget = houseOutTrans;
    resident->isBoy = data.isBoy;
    resident->scareRange = data.playerDetectRange;
    resident->scareRayHeight = data.playerDetectHeight;

    auto entry = std::find_if(houseAIPool.begin(), houseAIPool.end(),
                              [&](const HouseAIPool& pool) { return pool.houseNum == houseNum; });
    if (entry == houseAIPool.end()) {
        houseAIPool.push_back({houseNum, {}});
        // The iterator is taken anew, since push_back may have moved the elements; the new entry
        // is the last one.
        entry = std::prev(houseAIPool.end());
    }
    entry->houseAI.emplace_back(resident);
    // Named so that scripts and snapshots tell the residents apart: "Resident1-2".
    object.SetName(houseAITemplate.Name() + std::to_string(houseNum) + "-" +
                   std::to_string(entry->houseAI.size()));
    // Without a place the copy keeps the position it was made with.
    if (place) {
        object.GetTransform().SetPositionAndRotation(place->GetTransform().Position(),
                                                     place->GetTransform().Rotation());
    }
    // Switched on only after its type, targets, name and position have been set.
    object.SetActive(true);
}

}  // namespace game
