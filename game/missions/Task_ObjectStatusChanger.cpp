/*
 * Applies the flag to the object, if one is set, then waits one frame.
 */
#include "game/missions/Task_ObjectStatusChanger.h"

#include "engine/routine/WaitForNextFrame.h"

namespace game {

engine::Routine Task_ObjectStatusChanger::ExecuteTask() {
    if (obj) obj->SetActive(status);
    co_await engine::WaitForNextFrame();
}

}  // namespace game
