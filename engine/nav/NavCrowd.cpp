/*
 * Steers the agents of one navigation mesh through a DetourCrowd, behind slot ids that stay put
 * while the crowd's own agent index beneath them may change, as Warp does. Update is the frame
 * step and its order matters: links ahead are noted, the crowd moves, agents that have just
 * stepped onto a link are caught, and retired agents that are over theirs are freed. For a caught
 * agent the slot, not the crowd, answers State, RemainingDistance and AgentPath until CompleteLink
 * or Warp ends the wait. After a failed set-up there is no crowd, and the calls do nothing or
 * return their empty result.
 */
#include "engine/nav/NavCrowd.h"

#include <algorithm>
#include <array>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {

// Caps the route AgentPath returns; its buffer of 256 * 3 floats sits on the stack.
constexpr int kMaxStraightCorners = 256;

glm::vec3 Vec(const float* v) {
    return {v[0], v[1], v[2]};
}

// The filter argument is an index from FilterFor, not an area mask; the mask itself does not reach
// the crowd's parameters.
dtCrowdAgentParams DetourParams(const NavCrowdAgentParams& params, int filter) {
    dtCrowdAgentParams p{};
    p.radius = params.radius;
    p.height = params.height;
    p.maxAcceleration = params.acceleration;
    p.maxSpeed = params.speed;
    // Both ranges grow with the agent: a radius of 0.3 looks 3.6 m around for neighbours and 9 m
    // ahead for shortcuts in the path.
    p.collisionQueryRange = params.radius * 12.0f;
    p.pathOptimizationRange = params.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (params.avoidOthers) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.separationWeight = 2.0f;
    }
    // Names the avoidance setting that the constructor tunes, so the two indices must agree.
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = static_cast<unsigned char>(filter);
    return p;
}

}  // namespace

void NavCrowd::FreeCrowd::operator()(dtCrowd* crowd) const {
    // The crowd comes from dtAllocCrowd, so it has to go back through Detour's allocator and not
    // through delete.
    dtFreeCrowd(crowd);
}

// For 100 agents the crowd gets 100 + 25 + 4 = 129 places. On failure crowd_ is reset and slots_
// stays empty, which makes Capacity 0 and ValidSlot refuse each id.
NavCrowd::NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius)
    : mesh_(mesh), crowd_(dtAllocCrowd()) {
    // Room beyond the slots for agents let go on a link, until they are over it.
    const int detourAgents = maxAgents + maxAgents / 4 + 4;
    if (!mesh_.Detour() || !crowd_ || !crowd_->init(detourAgents, maxAgentRadius, mesh_.Detour())) {
        Log::Error("The navigation crowd could not be set up for {} agents", maxAgents);
        crowd_.reset();
        return;
    }
    slots_.resize(static_cast<std::size_t>(maxAgents));
    // One avoidance setting, of modest quality: people on a sidewalk rarely need more.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    // Position i in filterMasks_ describes the crowd's filter i. Filter 0 is set up here for all
    // areas, and FilterFor falls back on it.
    filterMasks_.push_back(NavAreas::kAllAreas);
    crowd_->getEditableFilter(0)->setIncludeFlags(0xffff);
}

NavCrowd::~NavCrowd() = default;

// Finds the filter for a mask or sets up the next one. Filters are shared by agents with equal
// masks and are not given back, so the limit counts the distinct masks seen over the crowd's life.
int NavCrowd::FilterFor(std::uint32_t areaMask) {
    const auto found = std::find(filterMasks_.begin(), filterMasks_.end(), areaMask);
    if (found != filterMasks_.end()) return static_cast<int>(found - filterMasks_.begin());
    if (filterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("More than {} area masks in one crowd; an agent walks every area",
                     DT_CROWD_MAX_QUERY_FILTER_TYPE);
        return 0;
    }
    const int filter = static_cast<int>(filterMasks_.size());
    filterMasks_.push_back(areaMask);
    dtQueryFilter* editable = crowd_->getEditableFilter(filter);
    editable->setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffffu));
    editable->setExcludeFlags(0);
    return filter;
}

// Guards the calls that take an id. The crowd is tested first, so callers may use crowd_ freely
// once this returns true.
bool NavCrowd::ValidSlot(int id) const {
    return crowd_ && id >= 0 && id < Capacity() && slots_[static_cast<std::size_t>(id)].used;
}

int NavCrowd::AddToCrowd(const glm::vec3& position, const NavCrowdAgentParams& params) {
    const dtCrowdAgentParams detour = DetourParams(params, FilterFor(params.areaMask));
    const int index = crowd_->addAgent(&position.x, &detour);
    if (index < 0) return -1;
    // The crowd accepts an agent even where it finds no polygon nearby and marks it invalid; it is
    // taken out again so that it does not hold a place.
    if (crowd_->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd_->removeAgent(index);
        return -1;
    }
    return index;
}

int NavCrowd::Add(const glm::vec3& position, const NavCrowdAgentParams& params) {
    if (!crowd_) return -1;
    // The first unused slot is taken, so the id of a removed agent may soon name a new one. The
    // slot is filled after the crowd has accepted the agent, so a failure leaves it free.
    const auto free =
        std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
    if (free == slots_.end()) {
        Log::Warning("The navigation crowd is full ({} agents)", Capacity());
        return -1;
    }
    const int index = AddToCrowd(position, params);
    if (index < 0) return -1;
    *free = Slot{.used = true, .index = index, .params = params};
    return static_cast<int>(free - slots_.begin());
}

void NavCrowd::Remove(int id) {
    if (!ValidSlot(id)) return;
    Slot& slot = slots_[static_cast<std::size_t>(id)];
    Retire(slot.index);
    slot = Slot{};
}

void NavCrowd::Retire(int index) {
    if (index < 0) return;
    // Away from a link the agent can go at once. On one it loses its target, so it will stand at
    // the far end, and waits in retiring_ for ReleaseRetired.
    if (crowd_->getAgent(index)->state != DT_CROWDAGENT_STATE_OFFMESH) {
        crowd_->removeAgent(index);
        return;
    }
    crowd_->resetMoveTarget(index);
    retiring_.push_back(index);
}

void NavCrowd::ReleaseRetired() {
    std::erase_if(retiring_, [this](int index) {
        if (crowd_->getAgent(index)->state == DT_CROWDAGENT_STATE_OFFMESH) return false;
        crowd_->removeAgent(index);
        return true;
    });
}

void NavCrowd::SetParams(int id, const NavCrowdAgentParams& params) {
    if (!ValidSlot(id)) return;
    Slot& slot = slots_[static_cast<std::size_t>(id)];
    // Unchanged values return early, so an owner may pass its settings each frame without a filter
    // search or an update of the crowd.
    if (slot.params == params) return;
    slot.params = params;
    if (slot.index < 0) return;
    const dtCrowdAgentParams detour = DetourParams(params, FilterFor(params.areaMask));
    crowd_->updateAgentParameters(slot.index, &detour);
}

// Searches with the agent's own filter, so the point found lies in an area it may walk. True means
// the request was taken; the path itself is planned during later updates. An agent waiting on a
// link is refused.
bool NavCrowd::RequestMove(int id, const glm::vec3& target) {
    if (!ValidSlot(id)) return false;
    const Slot& slot = slots_[static_cast<std::size_t>(id)];
    if (slot.index < 0 || slot.onLink) return false;
    const dtCrowdAgent* agent = crowd_->getAgent(slot.index);
    const dtQueryFilter* filter = crowd_->getFilter(agent->params.queryFilterType);
    dtPolyRef ref = 0;
    float nearest[3];
    crowd_->getNavMeshQuery()->findNearestPoly(&target.x, crowd_->getQueryHalfExtents(), filter,
                                               &ref, nearest);
    if (ref == 0) return false;
    return crowd_->requestMoveTarget(slot.index, ref, nearest);
}

void NavCrowd::Stop(int id) {
    if (!ValidSlot(id)) return;
    const Slot& slot = slots_[static_cast<std::size_t>(id)];
    if (slot.index < 0 || slot.onLink) return;
    crowd_->resetMoveTarget(slot.index);
    dtCrowdAgent* agent = crowd_->getEditableAgent(slot.index);
    // Dropping the target alone would let the agent coast to a halt: from 3.5 m/s at 8 m/s² that
    // takes about 0.44 s.
    for (float* v : {agent->vel, agent->dvel, agent->nvel}) v[0] = v[1] = v[2] = 0.0f;
}

// The new crowd agent is added before the old one is retired, so a failed warp leaves everything
// as it was. For that moment the slot uses two of the crowd's places. A wait on a link ends here
// too.
bool NavCrowd::Warp(int id, const glm::vec3& position) {
    if (!ValidSlot(id)) return false;
    Slot& slot = slots_[static_cast<std::size_t>(id)];
    const int index = AddToCrowd(position, slot.params);
    if (index < 0) return false;
    Retire(slot.index);
    slot.index = index;
    slot.onLink = false;
    slot.pendingLink = 0;
    return true;
}

void NavCrowd::CompleteLink(int id, const glm::vec3* target) {
    if (!ValidSlot(id)) return;
    Slot& slot = slots_[static_cast<std::size_t>(id)];
    if (!slot.onLink) return;
    // Cleared before the new request, because RequestMove refuses an agent that is still marked as
    // waiting.
    slot.onLink = false;
    // DetourCrowd has long set its agent down on the far end, where the owner brought it too.
    if (target) RequestMove(id, *target);
}

// Runs before the crowd's update, which empties an agent's corner list when it steps onto a link
// and then moves the agent along it. What is saved here is the last record of the link and of
// where the agent stood.
void NavCrowd::NoteLinksAhead() {
    for (Slot& slot : slots_) {
        slot.pendingLink = 0;
        if (!slot.used || slot.onLink || slot.params.autoTraverseLinks) continue;
        const dtCrowdAgent* agent = crowd_->getAgent(slot.index);
        slot.position = Vec(agent->npos);
        // The crowd cuts its corner list off after an off-mesh connection, so looking at the last
        // corner is enough.
        if (agent->ncorners > 0 &&
            (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
            slot.pendingLink = agent->cornerPolys[agent->ncorners - 1];
        }
    }
}

void NavCrowd::CatchLinkArrivals() {
    for (Slot& slot : slots_) {
        if (!slot.used || slot.onLink || slot.params.autoTraverseLinks) continue;
        const dtCrowdAgent* agent = crowd_->getAgent(slot.index);
        if (agent->state != DT_CROWDAGENT_STATE_OFFMESH) continue;
        const dtOffMeshConnection* link =
            slot.pendingLink ? mesh_.Detour()->getOffMeshConnectionByRef(slot.pendingLink)
                             : nullptr;
        if (!link) continue;  // not the link we saw coming: the crowd carries the agent over
        const glm::vec3 a = Vec(&link->pos[0]);
        const glm::vec3 b = Vec(&link->pos[3]);
        // A two-way link can be entered from either end, so the nearer one is the start. With ends
        // at x = 0 and x = 4, an agent last seen at x = 3.8 starts at 4 and ends at 0.
        const bool fromA = glm::distance(slot.position, a) <= glm::distance(slot.position, b);
        slot.linkStart = fromA ? a : b;
        slot.linkEnd = fromA ? b : a;
        // It waits for its owner; the crowd's own agent crosses and stops at the far end.
        crowd_->resetMoveTarget(slot.index);
        slot.onLink = true;
    }
}

void NavCrowd::Update(float seconds) {
    if (!crowd_ || seconds <= 0.0f) return;
    NoteLinksAhead();
    crowd_->update(seconds, nullptr);
    CatchLinkArrivals();
    // Comes after the update, as that is what brings a retired agent off its link.
    ReleaseRetired();
}

NavCrowd::AgentState NavCrowd::State(int id) const {
    AgentState state;
    if (!ValidSlot(id)) return state;
    const Slot& slot = slots_[static_cast<std::size_t>(id)];
    // The crowd's own agent is already crossing, so its position would mislead; velocity and
    // target flags keep their defaults of zero and false.
    if (slot.onLink) {
        state.position = slot.position;
        state.onLink = true;
        state.linkStart = slot.linkStart;
        state.linkEnd = slot.linkEnd;
        return state;
    }
    const dtCrowdAgent* agent = crowd_->getAgent(slot.index);
    state.position = Vec(agent->npos);
    state.velocity = Vec(agent->vel);
    state.hasTarget = agent->targetState == DT_CROWDAGENT_TARGET_VALID;
    state.pathPending = agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                        agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                        agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    state.partialPath = agent->partial;
    return state;
}

float NavCrowd::RemainingDistance(int id) const {
    if (!ValidSlot(id)) return 0.0f;
    const Slot& slot = slots_[static_cast<std::size_t>(id)];
    if (slot.onLink) return glm::distance(slot.position, slot.linkEnd);
    const dtCrowdAgent* agent = crowd_->getAgent(slot.index);
    if (agent->targetState == DT_CROWDAGENT_TARGET_NONE ||
        agent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        return 0.0f;
    }
    glm::vec3 at = Vec(agent->npos);
    float distance = 0.0f;
    bool reachedEnd = false;
    // Adds up the legs between the corners the crowd has in view. On a straight line from 0 with
    // corners at 3 and 5 and the target at 10, this gives 3 + 2, and the last leg below adds 5,
    // making 10.
    for (int i = 0; i < agent->ncorners; ++i) {
        const glm::vec3 corner = Vec(&agent->cornerVerts[i * 3]);
        distance += glm::distance(at, corner);
        at = corner;
        reachedEnd = (agent->cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
    }
    // Past the corners in view the rest of the way counts as straight.
    if (!reachedEnd) distance += glm::distance(at, Vec(agent->targetPos));
    return distance;
}

// The output is emptied first, so an unknown id or an agent without a planned path yields no
// corners. Otherwise the agent's polygon corridor is pulled into a straight path.
void NavCrowd::AgentPath(int id, std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (!ValidSlot(id)) return;
    const Slot& slot = slots_[static_cast<std::size_t>(id)];
    if (slot.onLink) {
        corners = {slot.position, slot.linkEnd};
        return;
    }
    const dtCrowdAgent* agent = crowd_->getAgent(slot.index);
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    std::array<float, kMaxStraightCorners * 3> straight{};
    int count = 0;
    mesh_.Query()->findStraightPath(agent->npos, agent->targetPos, agent->corridor.getPath(),
                                    agent->corridor.getPathCount(), straight.data(), nullptr,
                                    nullptr, &count, kMaxStraightCorners);
    for (int i = 0; i < count; ++i)
        corners.push_back(Vec(&straight[static_cast<std::size_t>(i) * 3]));
}

int NavCrowd::AgentCount() const {
    // Counts slots, so retired agents still crossing a link are left out.
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.used; }));
}

}  // namespace engine
