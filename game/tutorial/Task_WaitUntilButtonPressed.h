#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/missions/MissionTask.h"

namespace game {

// Waits for a press of one button without pointing at it: the button works as ever.
class Task_WaitUntilButtonPressed : public MissionTask {
public:
    engine::Ref<engine::Button> btn;
    // Set by the press; not cleared at the start.
    bool IsButtonClick = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
