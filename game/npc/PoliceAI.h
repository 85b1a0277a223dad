#pragma once

#include <glm/glm.hpp>

#include "engine/core/Notice.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavAgent.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/npc/AIBase.h"

namespace game {

// A police officer in a patrol car. Sent by the spawner to a reported incident, it drives the
// road network there with the siren on, looks round for five seconds and arrests a player found
// within investigationRange (the arrest cut-scene plays); otherwise it drives back to where it
// started and returns to its pool. A new report while it is out restarts the chase from where it
// is. The report channel is process-wide; main thread only.
class PoliceAI : public AIBase {
public:
    // Where the officer is in its chase, as the snapshots show it.
    enum class ChasePhase { Dispatched, Investigating, Returning };

    // Seconds the officer looks round at the incident.
    static constexpr float InvestigationSeconds = 5.0f;
    // Seconds between two checks of the chase.
    static constexpr float CheckInterval = 0.5f;
    // How far from a reported position a road point may be, metres.
    static constexpr float RoadSnap = 30.0f;

    // Residents and pedestrians report here; the spawner dispatches an officer.
    static inline engine::Notice<glm::vec3> OnSuspiciousActivity;

    float chaseSpeed = 10.0f;  // m/s
    // Agent stopping distance, and how near counts as arrived, metres.
    float stoppingDistance = 2.0f;
    // The player is caught this near the officer, metres, in three dimensions.
    float investigationRange = 30.0f;
    // The bit of the "Road" area, where incidents are met; the officer drives on it and over the
    // crossings.
    int roatAreaMask = 0;
    engine::Ref<engine::NavAgent> agent;
    // The incident's point on the road network.
    glm::vec3 targetPosition{0.0f};
    bool reachedIncidentPoint = false;
    engine::RoutineHandle chaseCoro;

    // Tells every registered handler; with none registered the report is dropped.
    static void ReportSuspiciousActivity(const glm::vec3& position);

    // Starts, or restarts from where the officer is, a chase to a reported position.
    void InitializeChase(const glm::vec3& position);
    // An officer has no idle behaviour: ends at once.
    [[nodiscard]] engine::Routine AIBehavior() override;

    [[nodiscard]] ChasePhase Phase() const { return phase_; }

protected:
    void OnFirstFrame() override;

private:
    void PrepareAgent();
    engine::Routine Chase();
    void ReturnToPool();
    void StopSiren();

    ChasePhase phase_ = ChasePhase::Dispatched;
};

}  // namespace game
