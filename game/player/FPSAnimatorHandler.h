#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/core/Ref.h"

namespace game {

// Puts the first-person hands on a carried item: on each inverse-kinematics pass of the hands'
// animator it reaches both hands for their targets while an item is carried, and lets go of
// them otherwise. Its `isItemPicked` is the player's carrying state.
class FPSAnimatorHandler : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> leftHandTarget;
    engine::Ref<engine::SceneObject> rightHandTarget;
    // An item is carried in both hands.
    bool isItemPicked = false;

    // The goals for one pass; also run by the animator's pass.
    void OnAnimatorIK();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Animator> listening_;
    engine::Notice<>::ListenerId listener_ = 0;
};

}  // namespace game
