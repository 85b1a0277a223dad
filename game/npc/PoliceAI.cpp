/*
 * Runs one officer's chase as a single routine. InitializeChase snaps the reported position to the
 * road, sends the agent there and starts Chase, which polls distances every CheckInterval, looks
 * for the player at the scene, then either starts the cut-scene or drives back. targetPosition and
 * reachedIncidentPoint pass between the two, so they are set before the routine starts. Both ends
 * of the routine hand the officer back through ReturnToPool and then stop the siren.
 */
#include "game/npc/PoliceAI.h"

#include "engine/anim/TimelineDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/npc/AISpawner.h"

namespace game {
namespace {

PlaySfx* Siren() {
    SoundCollection* sounds = SoundCollection::Instance.Get();
    return sounds ? sounds->GetSfx(SoundId::PoliceSciren) : nullptr;
}

}  // namespace

void PoliceAI::ReportSuspiciousActivity(const glm::vec3& position) {
    OnSuspiciousActivity.Invoke(position);
}

void PoliceAI::OnFirstFrame() {
    AIBase::OnFirstFrame();
    PrepareAgent();
}

void PoliceAI::PrepareAgent() {
    // Called from the first frame and from InitializeChase, whichever comes first; once agent is
    // set, later calls do nothing. Without a NavAgent both agent and the mask stay unset, and the
    // next call tries again.
    if (agent) return;
    engine::NavAgent* own = GetComponent<engine::NavAgent>();
    if (!own) return;
    own->speed = chaseSpeed;
    own->stoppingDistance = stoppingDistance;
    roatAreaMask =
        static_cast<int>(engine::NavAreas::Bit(engine::NavAreas::GetAreaFromName("Road")));
    // The crossings, where walking and driving meet, cut the roads into pieces: the car drives
    // over them too. Incidents are still looked for on the road alone.
    own->areaMask = static_cast<std::uint32_t>(roatAreaMask) |
                    engine::NavAreas::Bit(engine::NavAreas::GetAreaFromName("WalkAndRoad"));
    agent = own;
}

engine::Routine PoliceAI::AIBehavior() {
    co_return;
}

void PoliceAI::InitializeChase(const glm::vec3& position) {
    Owner().SetActive(true);
    targetPosition = position;
    PrepareAgent();
    if (!player) AIBase::OnFirstFrame();
    reachedIncidentPoint = false;

    engine::NavMeshSurface* surface = engine::NavMeshSurface::Find(GetEngine());
    engine::NavMeshHit hit;
    if (!surface || !agent ||
        !surface->Mesh().SamplePosition(position, RoadSnap,
                                        static_cast<std::uint32_t>(roatAreaMask), hit)) {
        return;
    }
    targetPosition = hit.position;
    engine::Log::Info("Distance: {}", glm::distance(position, hit.position));
    agent->SetDestination(hit.position);
    if (PlaySfx* siren = Siren()) siren->Play(false);
    // Two chases at once would both steer the agent, so the old routine is stopped first. The new
    // one takes its own start point, and the drive back ends there.
    if (chaseCoro) StopRoutine(chaseCoro);
    chaseCoro = StartRoutine(Chase());
}

engine::Routine PoliceAI::Chase() {
    const glm::vec3 start = GetTransform().Position();
    phase_ = ChasePhase::Dispatched;
    while (true) {
        // The flag is acted on only after the wait below. A car arriving 0.1 s after a check is
        // noticed 0.4 s later and starts to look round 0.5 s after that.
        if (glm::distance(GetTransform().Position(), targetPosition) <= stoppingDistance)
            reachedIncidentPoint = true;
        co_await engine::WaitForSeconds(CheckInterval);
        if (reachedIncidentPoint) break;
    }

    phase_ = ChasePhase::Investigating;
    const float began = GetTime().ScaledTime();
    while (GetTime().ScaledTime() - began < InvestigationSeconds) {
        // Tested before the wait, so a player already in range is caught at once. Only distance
        // counts, not line of sight.
        if (player && glm::distance(GetTransform().Position(), player->GetTransform().Position()) <=
                          investigationRange) {
            engine::Log::Info("Police: Player caught in investigation range!");
            // No co_await follows on this path, so the cut-scene and the siren are dealt with in
            // the same pass, after the officer has been deactivated. A wait added below could
            // leave them undone.
            ReturnToPool();
            const SingletonManager* registry = SingletonManager::Instance.Get();
            const GameManager* game = registry ? registry->gameManager.Get() : nullptr;
            if (engine::TimelineDirector* cutscene = game ? game->policeCutScene.Get() : nullptr) {
                // Staged where the player was caught.
                cutscene->GetTransform().SetPosition(player->GetTransform().Position());
                cutscene->Owner().SetActive(true);
                cutscene->SetCurrentTime(0.0f);
                cutscene->Evaluate();
                cutscene->Play();
            }
            StopSiren();
            co_return;
        }
        co_await engine::WaitForSeconds(CheckInterval);
    }

    phase_ = ChasePhase::Returning;
    if (agent) agent->SetDestination(start);
    while (true) {
        if (glm::distance(GetTransform().Position(), start) <= stoppingDistance) {
            ReturnToPool();
            StopSiren();
            co_return;
        }
        co_await engine::WaitForSeconds(CheckInterval);
    }
}

// Leaves the siren alone; Chase stops it after each call.
void PoliceAI::ReturnToPool() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (AISpawner* spawner = registry ? registry->aiSpawner.Get() : nullptr) {
        spawner->DeactivateAI(AIType::Police, Owner());
    } else {
        // Nobody to pool it: it at least leaves the streets.
        OnDeactivated();
        Owner().SetActive(false);
    }
}

void PoliceAI::StopSiren() {
    if (PlaySfx* siren = Siren()) siren->Stop();
}

}  // namespace game
