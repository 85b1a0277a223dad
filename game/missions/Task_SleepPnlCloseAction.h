#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Waits until the sleep panel has been closed, through the display's sleep-panel hook, which it
// takes over and leaves installed.
class Task_SleepPnlCloseAction : public MissionTask {
public:
    // Set by the hook; never cleared.
    bool isSleepPnlClose = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
