#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Starts or stops the day-night clock; one frame.
class Task_TimeStatusChangeer : public MissionTask {
public:
    // Whether the day-night clock runs.
    bool status = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
