/*
 * Waits for an item already in the scene: a callback on the item sets isFinished, which the
 * routine polls each frame.
 */
#include "game/missions/Task_ItemPickWithoutInstantiate.h"

#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"

namespace game {

engine::Routine Task_ItemPickWithoutInstantiate::ExecuteTask() {
    // Cleared before the callback is assigned, so a rerun waits for a new pick and a pick made
    // from then on is not lost.
    isFinished = false;
    if (!item) {
        engine::Log::Warning("Task '{}': there is no item to wait for", taskName);
        co_return;
    }
    item->AssignOnPickedItemAction([self = engine::Ref<Task_ItemPickWithoutInstantiate>(this)] {
        if (self) self->OnTaskComplete();
    });
    while (!isFinished) co_await engine::WaitForNextFrame();
}

void Task_ItemPickWithoutInstantiate::OnTaskComplete() {
    isFinished = true;
}

}  // namespace game
