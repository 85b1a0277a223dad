#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// Darkens the screen around one button and waits for its press.
class Task_ShowTutorialOnButton : public MissionTask {
public:
    engine::Ref<engine::Button> btn;
    // Set by the press; not cleared at the start, so a lesson already done stays done.
    bool IsButtonClick = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
