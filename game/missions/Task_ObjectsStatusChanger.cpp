/*
 * Applies one flag to the listed objects within a single frame, passing over references that are
 * empty.
 */
#include "game/missions/Task_ObjectsStatusChanger.h"

#include "engine/routine/WaitForNextFrame.h"

namespace game {

engine::Routine Task_ObjectsStatusChanger::ExecuteTask() {
    for (const engine::Ref<engine::SceneObject>& object : objs) {
        if (object) object->SetActive(status);
    }
    co_await engine::WaitForNextFrame();
}

}  // namespace game
