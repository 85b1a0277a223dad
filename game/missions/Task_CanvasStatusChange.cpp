/*
 * Passes its flag to the canvas's main group; with no canvas it still takes its one frame, so the
 * task sequence is unaffected.
 */
#include "game/missions/Task_CanvasStatusChange.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/ui/CanvasManager.h"

namespace game {

engine::Routine Task_CanvasStatusChange::ExecuteTask() {
    if (CanvasManager* canvas = CanvasManager::Current())
        canvas->MainCanvasGroupStatus(canvasStatus);
    co_await engine::WaitForNextFrame();
}

}  // namespace game
