#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshSurface;

// The two ends of the link an agent waits on, in the direction it crosses.
struct OffMeshLinkData {
    bool valid = false;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
};

// Walks its object over the scene's navigation mesh (NavMeshSurface) towards a destination.
// The agent joins the surface's crowd at its object's position when it is enabled and leaves it
// when disabled; moving the object by hand while enabled does not move the agent: use Warp.
// The fields are read every frame. Metres, seconds, degrees. Main thread only.
class NavAgent : public Component {
public:
    float speed = 3.5f;           // top speed, m/s
    float angularSpeed = 120.0f;  // how fast it turns to face where it walks, degrees/s
    float acceleration = 8.0f;    // m/s²
    // It stops this far from its destination.
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    std::uint32_t areaMask = NavAreas::kAllAreas;
    // False: it stops on the start of an off-mesh link until CompleteOffMeshLink.
    bool autoTraverseOffMeshLink = true;
    // Whether the agent moves its object and turns it to face the way it walks.
    bool updatePosition = true;
    bool updateRotation = true;
    // Steers round other agents (costly with many of them).
    bool obstacleAvoidance = false;

    // Plans a path to the mesh point nearest `target` (within a few metres); the path is
    // ready a frame or so later (PathPending). False, keeping the old destination, when no mesh
    // is near the target or the agent is not on the mesh. A stopped agent keeps standing.
    bool SetDestination(const glm::vec3& target);
    [[nodiscard]] const glm::vec3& Destination() const { return destination_; }
    [[nodiscard]] bool HasDestination() const { return hasDestination_; }
    // Forgets the destination.
    void ResetPath();
    // A stopped agent stands still and keeps its destination, and walks on when resumed.
    [[nodiscard]] bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    // Puts the agent (and, when it drives it, its object) on the mesh point nearest `position`,
    // without a path.
    bool Warp(const glm::vec3& position);

    [[nodiscard]] bool IsOnNavMesh() const;
    [[nodiscard]] bool PathPending() const;
    [[nodiscard]] bool HasPath() const;
    [[nodiscard]] NavMeshPathStatus PathStatus() const;
    // Metres along the path still to walk; 0 without a destination.
    [[nodiscard]] float RemainingDistance() const;
    [[nodiscard]] glm::vec3 Velocity() const;
    // Where the agent is on the mesh (its object's position, when it drives it).
    [[nodiscard]] glm::vec3 NextPosition() const;

    // Only for agents that do not cross links by themselves.
    [[nodiscard]] bool IsOnOffMeshLink() const;
    [[nodiscard]] OffMeshLinkData CurrentOffMeshLinkData() const;
    // The owner has carried the agent over: it stands on the link's end and walks on.
    void CompleteOffMeshLink();

    // A path from where the agent stands over its areas, without walking it.
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;
    // The route it walks now, from its position to its destination; empty without one.
    void CurrentPath(std::vector<glm::vec3>& corners) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSurface;

    // Into the surface's crowd at the object's position; false without a surface or a mesh
    // near the object.
    bool Join();
    void Leave();
    [[nodiscard]] bool InCrowd() const;
    [[nodiscard]] NavCrowdAgentParams CrowdParams() const;
    void BeforeCrowdStep();
    void AfterCrowdStep(float seconds);
    void Face(const glm::vec3& velocity, float seconds);

    Ref<NavMeshSurface> surface_;
    int slot_ = -1;
    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;
    bool stopped_ = false;
    // Stopped within stoppingDistance of the destination.
    bool arrived_ = false;
};

}  // namespace engine
