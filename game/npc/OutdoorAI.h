#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/nav/NavAgent.h"
#include "engine/routine/RoutineHandle.h"
#include "game/npc/AIBase.h"

namespace game {

// A pedestrian: walks the sidewalks in a straight line, a few metres at a time, turning only
// where the way ahead ends and crossing the links at the crossings by its own hand. When the
// player steps into its trigger volume it stops, complains once, and reports the player to the
// police if they are still in the way after waitTime.
class OutdoorAI : public AIBase {
public:
    float moveSpeed = 3.0f;           // m/s
    float pathCheckDistance = 5.0f;   // how far ahead it looks and walks per pass, metres
    int sidewalkAreaMask = 1;         // becomes the bit of "SideWalk"
    int sideWalAndRoadAreaMask = 1;   // becomes the bit of "WalkAndRoad"
    float waitTime = 5.0f;            // seconds the player may block the way before the report
    bool isWaiting = false;           // the player is in the way
    bool hasReported = false;         // this block is reported
    bool playBlockPathSound = false;  // this block's complaint is played
    float waitStartTime = 0.0f;       // game clock, seconds
    engine::Ref<engine::NavAgent> agent;
    glm::vec3 currentDirection{0.0f};
    engine::RoutineHandle offMeshLinkRoutine;

    void OnActivated() override;
    void OnDeactivated() override;
    void WalkStatus(bool walking) override;
    [[nodiscard]] engine::Routine AIBehavior() override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;

    // Whether a complete path leads pathCheckDistance ahead along `direction`.
    [[nodiscard]] bool PathCheck(const glm::vec3& direction) const;
    // Turns by 10, 20, ... 180 degrees, first one way then the other, to the first direction
    // that passes; back the way it came when none does.
    void FindNewDirection();
    // Both of its areas.
    [[nodiscard]] std::uint32_t WalkableMask() const;

protected:
    void OnFirstFrame() override;

private:
    void PrepareAgent();
    engine::Routine CrossOffMeshLinks();
};

}  // namespace game
