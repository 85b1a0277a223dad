#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// Sets buttons animating until each is pressed: a press puts that button's animation back to
// rest and stops it. The task ends a frame later; it does not wait for the presses. Clears the
// buttons' run-time click listeners (those bound in the scene stay).
class Task_AnimatorStatusChangerOnButton : public MissionTask {
public:
    bool status = false;
    std::vector<engine::Ref<engine::Button>> btns;
    // One per button, in the same order.
    std::vector<engine::Ref<engine::Animator>> anims;
    // Fired on each animator when not empty.
    std::string triggerKey;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
