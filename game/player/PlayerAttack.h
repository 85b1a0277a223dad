#pragma once

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace game {

// The player's timed melee hit with the crowbar: a short wind-up, one box overlap at the
// crowbar's striking end that hits everything breakable it touches, then a cool-down during
// which further requests are dropped.
class PlayerAttack : public engine::Component {
public:
    // Between the swing starting and the blow landing.
    static constexpr float WindUpSeconds = 0.1f;

    // The hands' animator; takes the "CrowbarAttack" trigger.
    engine::Ref<engine::Animator> anim;
    // Centre and orientation of the hit box; none while no crowbar is equipped.
    engine::Ref<engine::SceneObject> attackPoint;
    // Full size of the hit box.
    glm::vec3 boxSize{1.0f};
    // After the blow, before another swing may start.
    float attackDuration = 0.5f;
    bool isAttacking = false;
    engine::RoutineHandle attackCoro;

    // Starts a swing unless one is in progress.
    void PerformAttack();
    void AssignData(engine::Ref<engine::SceneObject> attackPointTrans);
    // Forgets the striking point and cancels a swing in progress; a blow still winding up
    // never lands.
    void ResetData();
    void EndAttack();

private:
    engine::Routine Attack();
    // Hits every breakable whose collider overlaps the box at the striking point.
    void Hit();
};

}  // namespace game
