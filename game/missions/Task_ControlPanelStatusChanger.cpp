/*
 * Picks the controls by the canvas's current player type at the moment the task runs, and sets
 * their visibility once.
 */
#include "game/missions/Task_ControlPanelStatusChanger.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/ui/CanvasManager.h"

namespace game {

engine::Routine Task_ControlPanelStatusChanger::ExecuteTask() {
    if (CanvasManager* canvas = CanvasManager::Current()) {
        // A later switch between car and foot is not followed.
        if (canvas->playerType == PlayerType::Car) {
            if (canvas->carControlPnl) canvas->carControlPnl->SetActive(PlayerControlls);
        } else {
            canvas->PlayerControllStatus(PlayerControlls);
        }
    }
    co_await engine::WaitForNextFrame();
}

}  // namespace game
