/*
 * The trigger callback sets a flag that the routine polls once a frame; a flag already set ends it
 * without waiting.
 */
#include "game/missions/Task_ReachLocation.h"

#include "engine/physics/Collider.h"
#include "engine/routine/WaitForNextFrame.h"

namespace game {

engine::Routine Task_ReachLocation::ExecuteTask() {
    while (!isPlayerReached) co_await engine::WaitForNextFrame();
}

void Task_ReachLocation::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) isPlayerReached = true;
}

}  // namespace game
