#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Shows or hides the controls the player has now: the car's while driving, the on-foot ones
// otherwise; one frame.
class Task_ControlPanelStatusChanger : public MissionTask {
public:
    // Whether the controls are shown.
    bool PlayerControlls = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
