#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// The crouch lesson: a look-alike of the crouch button is pointed at in its place while the real
// one hides, and the walking stick is let go, since its touch would stay held under the dark
// layer. Done at once when the player already crouches. The real button is back at the end.
class Task_CrouchBtnTutorialEnable : public MissionTask {
public:
    bool IsTaskComplete = false;
    // The real crouch button.
    engine::Ref<engine::SceneObject> actualBtn;
    // Its look-alike for the lesson; the press crouches as the real one does.
    engine::Ref<engine::Button> dummyBtn;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
