#pragma once

#include "game/missions/MissionTask.h"

namespace game {

// The tool in the hand is put away, the bare hand chosen and the hand-slot strip closed; one
// frame.
class Task_CurrentToolUnEquip : public MissionTask {
public:
    engine::Routine ExecuteTask() override;
};

}  // namespace game
