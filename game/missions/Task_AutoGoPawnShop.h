#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// Out of the car if need be, and to the pawn shop at once; one frame.
class Task_AutoGoPawnShop : public MissionTask {
public:
    engine::Routine ExecuteTask() override;
};

}  // namespace game
