/*
 * Drives both hands' inverse-kinematics goals from a listener on the animator's pass, added on
 * enable and removed on disable. The isItemPicked flag, set from outside, selects between full
 * weight and none.
 */
#include "game/player/FPSAnimatorHandler.h"

#include "engine/anim/AvatarIKGoal.h"
#include "engine/core/SceneObject.h"

namespace game {
namespace {

void Reach(engine::Animator& animator, engine::AvatarIKGoal goal,
           const engine::Ref<engine::SceneObject>& target) {
    if (!target) return;
    animator.SetIKPositionWeight(goal, 1.0f);
    animator.SetIKRotationWeight(goal, 1.0f);
    animator.SetIKPosition(goal, target->GetTransform().Position());
    animator.SetIKRotation(goal, target->GetTransform().Rotation());
}

}  // namespace

void FPSAnimatorHandler::OnEnable() {
    if (!anim) return;
    // Remembers the animator subscribed to, so that OnDisable removes the listener from that one
    // even if anim has been reassigned since.
    listening_ = anim;
    listener_ = anim->ikPass.Add([this] { OnAnimatorIK(); });
}

void FPSAnimatorHandler::OnDisable() {
    if (listening_) listening_->ikPass.Remove(listener_);
    listening_.Reset();
}

void FPSAnimatorHandler::OnAnimatorIK() {
    if (!anim) return;
    if (!isItemPicked) {
        // Weights set in an earlier pass are cleared explicitly, so the hands return to the
        // animation.
        for (const engine::AvatarIKGoal goal :
             {engine::AvatarIKGoal::LeftHand, engine::AvatarIKGoal::RightHand}) {
            anim->SetIKPositionWeight(goal, 0.0f);
            anim->SetIKRotationWeight(goal, 0.0f);
        }
        return;
    }
    Reach(*anim, engine::AvatarIKGoal::LeftHand, leftHandTarget);
    Reach(*anim, engine::AvatarIKGoal::RightHand, rightHandTarget);
}

}  // namespace game
