/*
 * Takes a resident through its visits: activation sets the starting pose for its kind, then the
 * behaviour loop watches for the player and moves a walking kind between its points. A sighting
 * raises isScared and starts a separate scare routine; while the flag is up the loop only idles,
 * and the routine lowers it at the end. The go-out kind walks to the outside point, hides itself
 * and leaves its return to a routine run on the spawner. That return depends on outside_, which
 * activation and deactivation both clear, so a visit started or ended by the house cancels it.
 */
#include "game/npc/HouseResidentAI.h"

#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/SingletonManager.h"
#include "game/npc/AISpawner.h"
#include "game/npc/PoliceAI.h"

namespace game {
namespace {

constexpr float kActivationDelay = 1.0f;
// A point counts as reached, and a walking resident as free for a new one, this near, metres.
constexpr float kArrived = 0.5f;
// How far from a point the resident's area may be found, metres.
constexpr float kPointSnap = 1.0f;
// A scared resident steps this far: forward off its seat, or away from the player.
constexpr float kSeatStep = 0.5f;
constexpr float kBackStep = 1.0f;
// The outside point counts as reached this near, metres.
constexpr float kOutsideReached = 1.0f;
// Bounds, in seconds, of the random time GoOutAndReturn passes to ReturnAfter.
constexpr float kLeastTimeOut = 5.0f;
constexpr float kMostTimeOut = 15.0f;

}  // namespace

void HouseResidentAI::OnFirstFrame() {
    AIBase::OnFirstFrame();
    PrepareAgent();
    StartRoutine(ActivateAfterDelay());
}

engine::Routine HouseResidentAI::ActivateAfterDelay() {
    co_await engine::WaitForSeconds(kActivationDelay);
    OnActivated();
}

// Runs from both OnFirstFrame and OnActivated, so whichever comes first does the setup and the
// check on agent makes later calls do nothing. Without a NavAgent on the object both agent and
// rigid stay empty, which is why the other methods test them before use.
void HouseResidentAI::PrepareAgent() {
    if (agent) return;
    engine::NavAgent* own = GetComponent<engine::NavAgent>();
    if (!own) return;
    own->areaMask = engine::NavAreas::Bit(engine::NavAreas::GetAreaFromName("HouseAI"));
    own->autoTraverseOffMeshLink = false;
    own->updatePosition = true;
    own->updateRotation = true;
    agent = own;
    rigid = GetComponent<engine::RigidBody>();
}

// Before the agent is found, the mask comes from the area name, so mesh queries give the same
// answer either way.
std::uint32_t HouseResidentAI::AreaMask() const {
    return agent ? agent->areaMask
                 : engine::NavAreas::Bit(engine::NavAreas::GetAreaFromName("HouseAI"));
}

// On false, `out` is left as it was; callers must not read it then.
bool HouseResidentAI::OnMesh(const glm::vec3& near, glm::vec3& out) const {
    engine::NavMeshSurface* surface = engine::NavMeshSurface::Find(GetEngine());
    engine::NavMeshHit hit;
    if (!surface || !surface->Mesh().SamplePosition(near, kPointSnap, AreaMask(), hit)) {
        return false;
    }
    out = hit.position;
    return true;
}

void HouseResidentAI::SetBool(const char* parameter, bool value) {
    if (engine::Animator* animator = anim.Get()) animator->SetBool(parameter, value);
}

// Clearing outside_ first makes a return still being timed by the spawner give up instead of
// activating the resident a second time.
void HouseResidentAI::OnActivated() {
    outside_ = false;
    AIBase::OnActivated();
    PrepareAgent();
    TakeStartingPose();
}

// This clears outside_, so a caller that wants the resident to come back must set the flag after
// the call, as GoOutAndReturn does.
void HouseResidentAI::OnDeactivated() {
    outside_ = false;
    AIBase::OnDeactivated();
    Owner().SetActive(false);
}

void HouseResidentAI::TakeStartingPose() {
    engine::Transform& transform = GetTransform();
    // A scare cut short by the house being left must not carry into the next visit.
    SetBool("Scared", false);
    switch (residentType) {
        case HouseResidentType::FixedPointSit:
            // The seat need not lie on the mesh, so the agent is switched off before the resident
            // is placed there.
            if (agent) agent->SetEnabled(false);
            // Without gravity and kinematic, the body is not pulled down or pushed off the seat by
            // physics.
            if (rigid) {
                rigid->SetUseGravity(false);
                rigid->SetKinematic(true);
            }
            if (fixedPoint) {
                transform.SetPositionAndRotation(fixedPoint->GetTransform().Position(),
                                                 fixedPoint->GetTransform().Rotation());
            }
            SetBool("Sit", true);
            break;
        case HouseResidentType::FixedPointStand:
            if (fixedPoint) {
                transform.SetPositionAndRotation(fixedPoint->GetTransform().Position(),
                                                 fixedPoint->GetTransform().Rotation());
            }
            if (agent) agent->SetEnabled(false);
            SetBool("Sit", false);
            WalkStatus(false);
            break;
        case HouseResidentType::MoveInsideHouse: {
            if (agent) agent->SetEnabled(true);
            const glm::vec3 start =
                fixedPoint ? fixedPoint->GetTransform().Position() : transform.Position();
            glm::vec3 onMesh;
            if (OnMesh(start, onMesh)) {
                // Warp moves the agent together with the object; the transform is set directly
                // only when there is no agent or it refuses the point.
                if (!agent || !agent->Warp(onMesh)) transform.SetPosition(onMesh);
            } else {
                engine::Log::Error("{} not on NavMesh at MoveInsideHouse start.", Owner().Name());
            }
            if (fixedPoint) transform.SetRotation(fixedPoint->GetTransform().Rotation());
            // The first walk is held back as well: activated at 100 s with the default interval of
            // 5, the resident picks no point before 105 s.
            nextMoveTime = GetTime().ScaledTime() + moveInterval;
            break;
        }
        case HouseResidentType::GoOutAndReturn:
            if (agent) agent->SetEnabled(true);
            StartRoutine(GoOutAndReturn());
            break;
    }
}

engine::Routine HouseResidentAI::AIBehavior() {
    co_await engine::WaitForNextFrame();
    // A scare cut short by hiding never reaches the line that lowers the flag; left up, it would
    // keep this loop idling for the whole next visit.
    isScared = false;
    while (true) {
        if (isScared) {
            co_await engine::WaitForSeconds(behaviorUpdateInterval);
            continue;
        }
        engine::NavAgent* walker = agent.Get();
        if (residentType == HouseResidentType::MoveInsideHouse && walker && walker->Enabled()) {
            // The pause and the interval overlap. With the defaults, a point chosen at 100 s and
            // reached at 101 s gives a pause until 103 s, yet the next choice still waits for 105
            // s. The sight check further down is held up by the pause too.
            if (!walker->PathPending() && walker->RemainingDistance() <= kArrived) {
                WalkStatus(false);
                co_await engine::WaitForSeconds(stopTimeAtWindow);
            }
            const float now = GetTime().ScaledTime();
            if (now >= nextMoveTime && !walker->PathPending() &&
                walker->RemainingDistance() < kArrived) {
                if (!taskPoints.empty()) {
                    const auto pick = static_cast<std::size_t>(
                        GetRandom().Range(0, static_cast<int>(taskPoints.size())));
                    glm::vec3 point;
                    if (const engine::Ref<engine::SceneObject>& target = taskPoints[pick];
                        target && OnMesh(target->GetTransform().Position(), point) &&
                        walker->SetDestination(point)) {
                        // Walks only when it has somewhere else to go.
                        WalkStatus(glm::distance(point, GetTransform().Position()) > kArrived);
                    }
                }
                // Moves on even when no point could be used, so a failed choice is tried again
                // after the interval and not on every pass.
                nextMoveTime = now + moveInterval;
            }
        }
        if (IsPlayerVisible(scareRange)) {
            // Raised before the routine starts, so the next pass already sees it and neither a
            // second scare nor a second report can begin.
            isScared = true;
            PoliceAI::ReportSuspiciousActivity(GetTransform().Position());
            StartRoutine(Scared());
        }
        co_await engine::WaitForSeconds(behaviorUpdateInterval);
    }
}

// Plays the cry, moves the resident one step, holds the pose for ScaredSeconds and then lets the
// loop watch again. The step is taken at once, not walked.
engine::Routine HouseResidentAI::Scared() {
    if (SoundCollection* sounds = SoundCollection::Instance.Get()) {
        if (PlaySfx* cry = sounds->GetSfx(isBoy ? SoundId::NPCsCaughtBoy : SoundId::NPCsCaughtGirl))
            cry->Play(false);
    }
    engine::Transform& transform = GetTransform();
    glm::vec3 step(0.0f);
    if (residentType == HouseResidentType::FixedPointSit) {
        step = transform.Forward() * kSeatStep;
    } else if (player) {
        // Along the floor: the player's eye is above the resident's feet.
        glm::vec3 away = transform.Position() - player->GetTransform().Position();
        away.y = 0.0f;
        // A player straight above or below leaves no direction to normalise, so the resident stays
        // where it is. Otherwise, with the resident at (2, 0, 0) and the player at (2, 1.6, -3),
        // `away` flattens to (0, 0, 3) and the step is (0, 0, 1).
        if (glm::length(away) > 1e-4f) step = glm::normalize(away) * kBackStep;
    }
    // Sitting and standing residents had their agent switched off by TakeStartingPose; it must be
    // on before it can be stopped or warped.
    if (agent && !agent->Enabled()) agent->SetEnabled(true);
    SetBool("Sit", false);
    if (agent) agent->SetStopped(true);
    const glm::vec3 to = transform.Position() + step;
    if (!agent || !agent->Enabled() || !agent->Warp(to)) transform.SetPosition(to);
    WalkStatus(false);
    SetBool("Scared", true);

    co_await engine::WaitForSeconds(ScaredSeconds);
    SetBool("Scared", false);
    if (agent) agent->SetStopped(false);
    isScared = false;
}

engine::Routine HouseResidentAI::GoOutAndReturn() {
    if (!outsideTarget) {
        engine::Log::Warning("No outsideTarget assigned for GoOutAndReturn");
        co_return;
    }
    // Read once: the resident keeps heading for this spot even if the target object moves during
    // the walk.
    const glm::vec3 outside = outsideTarget->GetTransform().Position();
    if (agent) agent->SetDestination(outside);
    WalkStatus(true);
    while (glm::distance(GetTransform().Position(), outside) > kOutsideReached) {
        co_await engine::WaitForNextFrame();
    }
    WalkStatus(false);
    OnDeactivated();
    // Set after OnDeactivated, which clears it; in the other order ReturnAfter would find it false
    // and never show the resident.
    outside_ = true;
    // Hidden, the resident runs no routine of its own: the spawner keeps the time out.
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (AISpawner* spawner = registry ? registry->aiSpawner.Get() : nullptr) {
        spawner->StartRoutine(ReturnAfter(this, GetRandom().Range(kLeastTimeOut, kMostTimeOut)));
    } else {
        engine::Log::Warning("{} went out and has no spawner to come back by", Owner().Name());
    }
}

// Static and holding a Ref, because it runs on the spawner and may outlast the resident; an empty
// Ref after the wait ends it quietly.
engine::Routine HouseResidentAI::ReturnAfter(engine::Ref<HouseResidentAI> resident, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (!resident || !resident->outside_) co_return;
    // Shown before it is activated, since activation starts routines and a hidden object runs
    // none.
    resident->Owner().SetActive(true);
    resident->OnActivated();
}

}  // namespace game
