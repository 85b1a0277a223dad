/*
 * Passes the flag and the target on to the display's location pointer; without a display the task
 * just takes its frame.
 */
#include "game/missions/Task_LocationIconStatus.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/ui/CanvasManager.h"

namespace game {

engine::Routine Task_LocationIconStatus::ExecuteTask() {
    if (CanvasManager* canvas = CanvasManager::Current())
        canvas->LocationIconStatus(locationIconStatus, target);
    co_await engine::WaitForNextFrame();
}

}  // namespace game
