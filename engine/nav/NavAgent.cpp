/*
 * Keeps a component and its slot in the surface's crowd in step. Requests such as a destination, a
 * stop or a warp go to the crowd, while the agent remembers the destination and the stopped and
 * arrived flags itself. Around a crowd step, BeforeCrowdStep pushes the current settings in and
 * AfterCrowdStep copies position and heading back to the object. Queries read the crowd's state
 * for the slot and fall back to neutral values or the object's own position when the agent is not
 * in a crowd.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {
namespace {

// Slower than this an agent keeps the way it faces.
constexpr float kTurnSpeedThreshold = 0.1f;

}  // namespace

void NavAgent::OnEnable() {
    Join();
}

void NavAgent::OnDisable() {
    Leave();
}

NavCrowdAgentParams NavAgent::CrowdParams() const {
    return {.radius = radius,
            .height = height,
            .speed = speed,
            .acceleration = acceleration,
            .areaMask = areaMask,
            .avoidOthers = obstacleAvoidance,
            .autoTraverseLinks = autoTraverseOffMeshLink};
}

bool NavAgent::InCrowd() const {
    // All three are needed before slot_ may be used: a slot number means nothing once the surface
    // or its crowd is gone.
    return slot_ >= 0 && surface_ && surface_->Crowd();
}

bool NavAgent::Join() {
    if (InCrowd()) return true;
    NavMeshSurface* surface = NavMeshSurface::Find(GetEngine());
    if (!surface || !surface->Crowd()) return false;
    surface_ = surface;
    surface->Register(*this);
    slot_ = surface->Crowd()->Add(GetTransform().Position(), CrowdParams());
    // The agent stays registered with the surface after a failed add; the negative slot makes both
    // step callbacks return at once, and Leave still unregisters it.
    if (slot_ < 0) return false;
    arrived_ = false;
    // Leave keeps the destination, so an agent disabled on its way sets off again when it rejoins.
    if (hasDestination_ && !stopped_) surface->Crowd()->RequestMove(slot_, destination_);
    return true;
}

void NavAgent::Leave() {
    if (NavMeshSurface* surface = surface_.Get()) {
        if (surface->Crowd() && slot_ >= 0) surface->Crowd()->Remove(slot_);
        surface->Unregister(*this);
    }
    surface_.Reset();
    slot_ = -1;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    // An enabled agent that could not join earlier, for want of a surface or crowd, tries again
    // here.
    if (!InCrowd() && !(IsActiveAndEnabled() && Join())) return false;
    NavCrowd& crowd = *surface_->Crowd();
    const NavCrowd::AgentState state = crowd.State(slot_);
    if (state.onLink || stopped_) {
        // Walked to once the link is crossed, or the agent resumes.
        destination_ = target;
        hasDestination_ = true;
        return true;
    }
    // The stored destination changes only after the crowd accepts the request, so a refusal leaves
    // the old one intact.
    if (!crowd.RequestMove(slot_, target)) return false;
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    return true;
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    if (InCrowd()) surface_->Crowd()->Stop(slot_);
}

void NavAgent::SetStopped(bool stopped) {
    // Repeating the current setting returns early, so it does not request the same move again.
    if (stopped == stopped_) return;
    stopped_ = stopped;
    if (!InCrowd()) return;
    if (stopped) {
        surface_->Crowd()->Stop(slot_);
    } else if (hasDestination_ && !arrived_) {
        surface_->Crowd()->RequestMove(slot_, destination_);
    }
}

bool NavAgent::Warp(const glm::vec3& position) {
    if (!InCrowd() && !(IsActiveAndEnabled() && Join())) return false;
    if (!surface_->Crowd()->Warp(slot_, position)) return false;
    hasDestination_ = false;
    arrived_ = false;
    // Read back from the crowd, not taken from the argument, so the object stands exactly where
    // the agent does.
    if (updatePosition) GetTransform().SetPosition(surface_->Crowd()->State(slot_).position);
    return true;
}

bool NavAgent::IsOnNavMesh() const {
    return InCrowd();
}

bool NavAgent::PathPending() const {
    return InCrowd() && !stopped_ && surface_->Crowd()->State(slot_).pathPending;
}

bool NavAgent::HasPath() const {
    if (!InCrowd() || !hasDestination_) return false;
    const NavCrowd::AgentState state = surface_->Crowd()->State(slot_);
    return state.hasTarget || state.onLink;
}

NavMeshPathStatus NavAgent::PathStatus() const {
    if (!HasPath()) return NavMeshPathStatus::PathInvalid;
    return surface_->Crowd()->State(slot_).partialPath ? NavMeshPathStatus::PathPartial
                                                       : NavMeshPathStatus::PathComplete;
}

float NavAgent::RemainingDistance() const {
    if (!hasDestination_ || !InCrowd()) return 0.0f;
    const NavCrowd& crowd = *surface_->Crowd();
    const NavCrowd::AgentState state = crowd.State(slot_);
    // The path distance is not used on a link; straight lines stand in for it. With 2 m left to
    // the link's end and 5 m from there to the destination, the result is 7.
    if (state.onLink)
        return glm::distance(state.position, state.linkEnd) +
               glm::distance(state.linkEnd, destination_);
    if (arrived_ || stopped_ || !state.hasTarget)
        return glm::distance(state.position, destination_);
    return crowd.RemainingDistance(slot_);
}

glm::vec3 NavAgent::Velocity() const {
    return InCrowd() ? surface_->Crowd()->State(slot_).velocity : glm::vec3(0.0f);
}

glm::vec3 NavAgent::NextPosition() const {
    return InCrowd() ? surface_->Crowd()->State(slot_).position : GetTransform().Position();
}

bool NavAgent::IsOnOffMeshLink() const {
    return InCrowd() && surface_->Crowd()->State(slot_).onLink;
}

OffMeshLinkData NavAgent::CurrentOffMeshLinkData() const {
    if (!IsOnOffMeshLink()) return {};
    const NavCrowd::AgentState state = surface_->Crowd()->State(slot_);
    return {.valid = true, .startPos = state.linkStart, .endPos = state.linkEnd};
}

void NavAgent::CompleteOffMeshLink() {
    if (!IsOnOffMeshLink()) return;
    NavCrowd& crowd = *surface_->Crowd();
    // A null destination tells the crowd there is nowhere to walk on to, as for a stopped agent.
    crowd.CompleteLink(slot_, hasDestination_ && !stopped_ ? &destination_ : nullptr);
    if (updatePosition) GetTransform().SetPosition(crowd.State(slot_).position);
}

bool NavAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
    path.Clear();
    // An agent outside any crowd can still plan: it uses the scene's surface and starts from its
    // object's position.
    const NavMeshSurface* surface = surface_ ? surface_.Get() : NavMeshSurface::Find(GetEngine());
    if (!surface) return false;
    return surface->Mesh().CalculatePath(NextPosition(), target, areaMask, path) &&
           path.status != NavMeshPathStatus::PathInvalid;
}

void NavAgent::CurrentPath(std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (InCrowd() && hasDestination_ && !stopped_) surface_->Crowd()->AgentPath(slot_, corners);
}

void NavAgent::BeforeCrowdStep() {
    if (slot_ < 0) return;
    // Sent before each step, so fields changed since the last one take effect without a setter.
    surface_->Crowd()->SetParams(slot_, CrowdParams());
}

void NavAgent::AfterCrowdStep(float seconds) {
    if (slot_ < 0) return;
    NavCrowd& crowd = *surface_->Crowd();
    const NavCrowd::AgentState state = crowd.State(slot_);
    // On a link the owner moves the object.
    if (state.onLink) return;
    // A stoppingDistance of 0 never triggers this stop. With 1.5, an agent with 1.4 m of path left
    // is stopped and marked as arrived, and keeps its destination.
    if (hasDestination_ && !stopped_ && !arrived_ && state.hasTarget && stoppingDistance > 0.0f &&
        crowd.RemainingDistance(slot_) <= stoppingDistance) {
        crowd.Stop(slot_);
        arrived_ = true;
    }
    if (updatePosition) GetTransform().SetPosition(state.position);
    if (updateRotation) Face(state.velocity, seconds);
}

void NavAgent::Face(const glm::vec3& velocity, float seconds) {
    const glm::vec2 flat(velocity.x, velocity.z);
    // A nearly still agent has no reliable heading, and its small velocity changes would make it
    // twitch.
    if (glm::length(flat) < kTurnSpeedThreshold) return;
    Transform& transform = GetTransform();
    const glm::vec3 forward = transform.Forward();
    const float current = std::atan2(forward.x, forward.z);
    // Angles run from +z towards +x; flat.y holds the world z.
    const float wanted = std::atan2(flat.x, flat.y);
    // Wraps the difference to half a turn either way, so the agent turns the short way round: from
    // 170 to -170 degrees the raw -340 becomes 20.
    float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
    // At 120 degrees per second and a 0.02 s step, the turn is limited to 2.4 degrees.
    const float most = glm::radians(angularSpeed) * seconds;
    turn = std::clamp(turn, -most, most);
    // The rotation is rebuilt from the heading alone, so any pitch or roll the object had is lost.
    transform.SetRotation(glm::angleAxis(current + turn, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace engine
