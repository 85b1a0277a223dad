/*
 * Holds the mission for a set number of seconds.
 */
#include "game/missions/Task_Delay.h"

#include "engine/routine/WaitForSeconds.h"

namespace game {

engine::Routine Task_Delay::ExecuteTask() {
    co_await engine::WaitForSeconds(totalDelay);
}

}  // namespace game
