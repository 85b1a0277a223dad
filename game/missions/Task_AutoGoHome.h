#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Out of the car if need be, and home at once; one frame.
class Task_AutoGoHome : public MissionTask {
public:
    engine::Routine ExecuteTask() override;
};

}  // namespace game
