#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/Routine.h"
#include "game/npc/AIBase.h"
#include "game/npc/HouseResidentType.h"

namespace game {

// A resident of one house: sits, stands or walks between points in the rooms, watching the
// way it faces. On seeing the player it cries out, steps back, holds a scared pose for half a
// minute and reports the player to the police, once per scare. Shown and hidden with its house.
class HouseResidentAI : public AIBase {
public:
    // Seconds a scare lasts; the resident looks again only after it.
    static constexpr float ScaredSeconds = 30.0f;

    HouseResidentType residentType = HouseResidentType::FixedPointStand;
    // Length of the sight ray, metres.
    float scareRange = 5.0f;
    // Kept from the house's data; the sight ray always starts 1.3 m up.
    float scareRayHeight = 1.3f;
    // The points a walking resident moves between.
    std::vector<engine::Ref<engine::SceneObject>> taskPoints;
    // Where a sitting or standing resident stays; where a walking one starts.
    engine::Ref<engine::SceneObject> fixedPoint;
    // The house's outside point.
    engine::Ref<engine::SceneObject> outsideTarget;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::RigidBody> rigid;
    // From the moment the player is seen until the scared pose ends.
    bool isScared = false;
    // Seconds a walking resident pauses at each point it reaches.
    float stopTimeAtWindow = 2.0f;
    // Least seconds between two walking destinations.
    float moveInterval = 5.0f;
    // Game clock, seconds: the earliest time for the next walking destination.
    float nextMoveTime = 0.0f;

    // Starts the behaviour loop and takes the kind's starting pose.
    void OnActivated() override;
    // Stops watching and hides the resident.
    void OnDeactivated() override;
    [[nodiscard]] engine::Routine AIBehavior() override;

protected:
    // Activates itself a second after it first appears.
    void OnFirstFrame() override;

private:
    void PrepareAgent();
    void TakeStartingPose();
    [[nodiscard]] std::uint32_t AreaMask() const;
    // The mesh point of the resident's area within a metre of `near`.
    [[nodiscard]] bool OnMesh(const glm::vec3& near, glm::vec3& out) const;
    void SetBool(const char* parameter, bool value);
    engine::Routine ActivateAfterDelay();
    engine::Routine Scared();
    engine::Routine GoOutAndReturn();
    // Shows a resident that went out again, unless its house took it back meanwhile.
    static engine::Routine ReturnAfter(engine::Ref<HouseResidentAI> resident, float seconds);

    // Out of the house by its own go-out routine, waiting to come back.
    bool outside_ = false;
};

}  // namespace game
