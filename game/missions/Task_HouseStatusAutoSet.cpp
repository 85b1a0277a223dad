/*
 * Writes the house's inside flag directly, without any check of where the player stands.
 */
#include "game/missions/Task_HouseStatusAutoSet.h"

#include "engine/routine/WaitForNextFrame.h"

namespace game {

engine::Routine Task_HouseStatusAutoSet::ExecuteTask() {
    if (houseHandler) houseHandler->isPlayerInside = status;
    co_await engine::WaitForNextFrame();
}

}  // namespace game
