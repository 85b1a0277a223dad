#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Waits a while.
class Task_Delay : public MissionTask {
public:
    // Seconds of game time.
    float totalDelay = 0.0f;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
