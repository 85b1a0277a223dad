/*
 * Hands one lock flag to the house; without a house it just uses its frame.
 */
#include "game/missions/Task_HouseDoorLockStatusChanger.h"

#include "engine/routine/WaitForNextFrame.h"

namespace game {

engine::Routine Task_HouseDoorLockStatusChanger::ExecuteTask() {
    if (houseHandler) houseHandler->AllDoorsLockStatusSet(status);
    co_await engine::WaitForNextFrame();
}

}  // namespace game
