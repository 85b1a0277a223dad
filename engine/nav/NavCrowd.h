#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavAreas.h"

class dtCrowd;

namespace engine {

class NavMesh;

// How one crowd agent moves. Metres, seconds.
struct NavCrowdAgentParams {
    float radius = 0.3f;
    float height = 1.8f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    std::uint32_t areaMask = NavAreas::kAllAreas;
    // Steers round the other agents; costs far more per frame than walking past them.
    bool avoidOthers = false;
    // Crosses off-mesh links by itself; otherwise it stops on the link's start and waits for
    // CompleteLink.
    bool autoTraverseLinks = true;

    bool operator==(const NavCrowdAgentParams&) const = default;
};

// The agents that walk one navigation mesh, steered together by DetourCrowd: paths are planned
// a few per frame, agents follow their corridor and keep apart. Agents are named by slot ids that
// stay valid from Add to Remove (also while an agent waits on a link). Main thread only; the mesh
// outlives the crowd.
class NavCrowd {
public:
    struct AgentState {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        bool hasTarget = false;
        bool pathPending = false;
        bool partialPath = false;
        // Stopped on the start of a link it does not cross by itself.
        bool onLink = false;
        glm::vec3 linkStart{0.0f};
        glm::vec3 linkEnd{0.0f};
    };

    NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The new agent's id, or -1 when the crowd is full or no mesh is near `position` (within
    // twice the largest radius across and 1.5 times it up or down).
    [[nodiscard]] int Add(const glm::vec3& position, const NavCrowdAgentParams& params);
    void Remove(int id);
    void SetParams(int id, const NavCrowdAgentParams& params);
    // Plans a path to the mesh point nearest `target`; false when there is none nearby.
    bool RequestMove(int id, const glm::vec3& target);
    // Forgets the target and stands still at once.
    void Stop(int id);
    // Puts the agent on the end of the link it waits on and sends it on to `target`, if set.
    void CompleteLink(int id, const glm::vec3* target);
    // Moves the agent to the mesh point nearest `position`, keeping nothing of its old path.
    bool Warp(int id, const glm::vec3& position);

    // Advances every agent by `seconds`.
    void Update(float seconds);

    [[nodiscard]] AgentState State(int id) const;
    // Along the agent's next corners to its target; 0 without a target.
    [[nodiscard]] float RemainingDistance(int id) const;
    // The agent's whole planned route from where it stands, for drawing.
    void AgentPath(int id, std::vector<glm::vec3>& corners) const;
    [[nodiscard]] int Capacity() const { return static_cast<int>(slots_.size()); }
    [[nodiscard]] int AgentCount() const;

private:
    struct Slot {
        bool used = false;
        int index = -1;  // DetourCrowd's agent
        NavCrowdAgentParams params;
        // Waiting on a link for its owner; DetourCrowd meanwhile carries its own agent over and
        // holds it at the end, out of sight.
        bool onLink = false;
        glm::vec3 position{0.0f};  // where it stopped on the link's start
        glm::vec3 linkStart{0.0f};
        glm::vec3 linkEnd{0.0f};
        std::uint32_t pendingLink = 0;  // the link ahead, seen before the last update
    };

    [[nodiscard]] int FilterFor(std::uint32_t areaMask);
    [[nodiscard]] int AddToCrowd(const glm::vec3& position, const NavCrowdAgentParams& params);
    [[nodiscard]] bool ValidSlot(int id) const;
    void NoteLinksAhead();
    void CatchLinkArrivals();
    // DetourCrowd keeps crossing a link with whatever agent takes over a freed index, so an
    // agent removed on a link is only let go once it is over.
    void Retire(int index);
    void ReleaseRetired();

    NavMesh& mesh_;
    struct FreeCrowd {
        void operator()(dtCrowd* crowd) const;
    };
    std::unique_ptr<dtCrowd, FreeCrowd> crowd_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> filterMasks_;  // the area mask of each query filter in use
    std::vector<int> retiring_;
};

}  // namespace engine
