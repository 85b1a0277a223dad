#pragma once

#include "game/missions/MissionTask.h"
#include "game/world/HouseHandler.h"

namespace game {

// Locks or unlocks every door of a house; one frame.
class Task_HouseDoorLockStatusChanger : public MissionTask {
public:
    engine::Ref<HouseHandler> houseHandler;
    // Every door of the house is locked (true) or unlocked.
    bool status = false;

    engine::Routine ExecuteTask() override;
};

}  // namespace game
