/*
 * Walks a pedestrian along the sidewalks without a fixed goal: each pass of the behaviour loop
 * checks the way ahead, turns if it is closed and sends the agent a short distance on. A second
 * routine carries the character over off-mesh links, which the agent is told not to cross by
 * itself. Trigger notices from the player raise and lower isWaiting; while it is up the loop stops
 * steering, voices a complaint and, after waitTime, reports to the police. Both routines rely on
 * PrepareAgent having set up the agent.
 */
#include "game/npc/OutdoorAI.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/routine/WaitForSeconds.h"
#include "engine/routine/WaitUntil.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundCollection.h"
#include "game/npc/PoliceAI.h"

namespace game {
namespace {

// A direction's way ahead must end on the mesh within this of where it points, metres.
constexpr float kAheadSnap = 1.0f;
constexpr float kComplaintDelay = 0.5f;
constexpr int kTurnStep = 10;  // degrees
constexpr int kMostTurn = 180;

// Turns about the vertical axis, so the direction keeps its length and its height.
glm::vec3 Turned(const glm::vec3& direction, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * direction;
}

}  // namespace

// Built from the two masks PrepareAgent looks up, so it is meaningful only after they are set.
std::uint32_t OutdoorAI::WalkableMask() const {
    return static_cast<std::uint32_t>(sidewalkAreaMask | sideWalAndRoadAreaMask);
}

void OutdoorAI::OnFirstFrame() {
    AIBase::OnFirstFrame();
    PrepareAgent();
}

void OutdoorAI::PrepareAgent() {
    if (agent) return;
    engine::NavAgent* own = GetComponent<engine::NavAgent>();
    if (!own) return;
    sidewalkAreaMask =
        static_cast<int>(engine::NavAreas::Bit(engine::NavAreas::GetAreaFromName("SideWalk")));
    sideWalAndRoadAreaMask =
        static_cast<int>(engine::NavAreas::Bit(engine::NavAreas::GetAreaFromName("WalkAndRoad")));
    own->speed = moveSpeed;
    own->areaMask = WalkableMask();
    own->autoTraverseOffMeshLink = false;
    own->updatePosition = true;
    own->updateRotation = true;
    const glm::vec3 forward = GetTransform().Forward();
    // An even chance of setting off forwards or backwards, so that pedestrians placed alike do not
    // all walk the same way.
    currentDirection = GetRandom().Value() > 0.5f ? forward : -forward;
    // Assigned last: AIBehavior waits for this reference, so once it starts the masks and the
    // direction are ready.
    agent = own;
}

void OutdoorAI::OnActivated() {
    AIBase::OnActivated();
    PrepareAgent();
    WalkStatus(true);
    // A crossing routine left over from before would move the same transform as the new one, so it
    // is stopped first.
    if (offMeshLinkRoutine) StopRoutine(offMeshLinkRoutine);
    offMeshLinkRoutine = StartRoutine(CrossOffMeshLinks());
}

void OutdoorAI::OnDeactivated() {
    AIBase::OnDeactivated();
    // Hidden, it gets no leave notice from a player still in the way: the block ends here, or
    // it would stand blocked wherever it is placed next.
    if (isWaiting) {
        isWaiting = false;
        hasReported = false;
        waitStartTime = 0.0f;
        if (agent) agent->SetStopped(false);
    }
    if (offMeshLinkRoutine) StopRoutine(offMeshLinkRoutine);
    offMeshLinkRoutine = {};
}

void OutdoorAI::WalkStatus(bool walking) {
    AIBase::WalkStatus(walking);
}

// True only when a point pathCheckDistance ahead has walkable mesh close by and the agent can get
// all the way there; a partial path counts as closed. With no agent or no surface each direction
// is closed.
bool OutdoorAI::PathCheck(const glm::vec3& direction) const {
    engine::NavAgent* walker = agent.Get();
    engine::NavMeshSurface* surface = engine::NavMeshSurface::Find(GetEngine());
    if (!walker || !surface) return false;
    const glm::vec3 candidate = GetTransform().Position() + direction * pathCheckDistance;
    engine::NavMeshHit hit;
    if (!surface->Mesh().SamplePosition(candidate, kAheadSnap, WalkableMask(), hit)) return false;
    engine::NavMeshPath path;
    return walker->CalculatePath(hit.position, path) &&
           path.status == engine::NavMeshPathStatus::PathComplete;
}

// Tries 10 degrees to one side, 10 to the other, then 20 and 20, up to 180, and takes the first
// open way, so the pedestrian turns as little as it can. If all 36 tries fail it turns back
// without a check.
void OutdoorAI::FindNewDirection() {
    for (int turn = kTurnStep; turn <= kMostTurn; turn += kTurnStep) {
        for (const float side : {1.0f, -1.0f}) {
            const glm::vec3 direction = Turned(currentDirection, side * static_cast<float>(turn));
            if (PathCheck(direction)) {
                currentDirection = direction;
                return;
            }
        }
    }
    currentDirection = -currentDirection;
}

engine::Routine OutdoorAI::AIBehavior() {
    co_await engine::WaitUntil([this] { return static_cast<bool>(agent); });
    while (true) {
        if (isWaiting) {
            // Looked at once per pass, about every half second, so the report may come that much
            // after waitTime has run out. hasReported limits it to one per block.
            if (!hasReported && GetTime().ScaledTime() - waitStartTime >= waitTime) {
                PoliceAI::ReportSuspiciousActivity(GetTransform().Position());
                hasReported = true;
            }
            co_await engine::WaitForSeconds(kComplaintDelay);
            // Cleared when a block begins and set here, so the complaint is heard once per block
            // and half a second after the loop notices it.
            if (!playBlockPathSound) {
                playBlockPathSound = true;
                if (SoundCollection* sounds = SoundCollection::Instance.Get()) {
                    const SoundId complaint =
                        isBoy ? SoundId::malePathBlock : SoundId::femalePathBlock;
                    if (PlaySfx* voice = sounds->GetSfx(complaint)) voice->Play(false);
                }
            }
            continue;
        }
        if (!PathCheck(currentDirection)) FindNewDirection();
        if (engine::NavMeshSurface* surface = engine::NavMeshSurface::Find(GetEngine());
            surface && agent) {
            engine::NavMeshHit hit;
            const glm::vec3 ahead =
                GetTransform().Position() + currentDirection * pathCheckDistance;
            // Searches wider than PathCheck does, since a direction that was merely reversed may
            // not point at the mesh. If nothing is found the agent keeps its earlier destination.
            if (surface->Mesh().SamplePosition(ahead, pathCheckDistance, WalkableMask(), hit)) {
                agent->SetDestination(hit.position);
            }
        }
        co_await engine::WaitForSeconds(behaviorUpdateInterval);
    }
}

engine::Routine OutdoorAI::CrossOffMeshLinks() {
    while (true) {
        engine::NavAgent* walker = agent.Get();
        if (!walker || !walker->IsOnOffMeshLink()) {
            co_await engine::WaitForNextFrame();
            continue;
        }
        engine::Transform& transform = GetTransform();
        const glm::vec3 start = transform.Position();
        const glm::vec3 end = walker->CurrentOffMeshLinkData().endPos;
        // Crossing takes as long as walking would: 6 m at a speed of 1.5 takes 4 s. A speed of
        // zero gives a duration of zero, which skips the loop and its division and completes the
        // link at once.
        const float duration =
            walker->speed > 0.0f ? glm::distance(start, end) / walker->speed : 0.0f;
        float elapsed = 0.0f;
        while (elapsed < duration) {
            elapsed += GetTime().DeltaTime();
            // The last frame usually overshoots; the clamp makes it end exactly on the link's end
            // point.
            const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
            transform.SetPosition(glm::mix(start, end, t));
            const glm::vec3 way = end - start;
            // A link going straight up or down has no heading, and normalising it would divide by
            // zero; the pedestrian then keeps its rotation.
            if (glm::length(glm::vec2(way.x, way.z)) > 1e-4f) {
                const glm::vec3 flat = glm::normalize(glm::vec3(way.x, 0.0f, way.z));
                const glm::quat facing =
                    glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0.0f, 1.0f, 0.0f));
                transform.SetRotation(glm::slerp(transform.Rotation(), facing, t));
            }
            co_await engine::WaitForNextFrame();
        }
        // Hands control back to the agent, which otherwise would stay on the link and be carried
        // over it again.
        walker->CompleteOffMeshLink();
        co_await engine::WaitForNextFrame();
    }
}

void OutdoorAI::OnTriggerEnter(engine::Collider& other) {
    // A second player collider entering during a block is ignored, so it cannot restart the wait
    // and put off the report.
    if (!other.Owner().CompareTag("Player") || isWaiting) return;
    waitStartTime = GetTime().ScaledTime();
    playBlockPathSound = false;
    isWaiting = true;
    hasReported = false;
    if (agent) agent->SetStopped(true);
    WalkStatus(false);
}

// Undoes the block and lets the agent go on; the loop picks a fresh destination on its next pass.
void OutdoorAI::OnTriggerLeave(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player") || !isWaiting) return;
    isWaiting = false;
    hasReported = false;
    waitStartTime = 0.0f;
    if (agent) agent->SetStopped(false);
    WalkStatus(true);
}

}  // namespace game
