/*
 * Hangs a callback on the sleep panel's hook and polls the flag which that callback sets. Without
 * a hook it warns and ends at once, as nothing would ever set the flag; a flag already set ends
 * the wait immediately.
 */
#include "game/missions/Task_SleepPnlCloseAction.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/missions/ISleepPanelHook.h"

namespace game {

engine::Routine Task_SleepPnlCloseAction::ExecuteTask() {
    if (ISleepPanelHook* hook = GetEngine().FindObjectOfType<ISleepPanelHook>(true)) {
        hook->AssignOnSleepPnlCloseAction([self = engine::Ref<Task_SleepPnlCloseAction>(this)] {
            if (self) self->isSleepPnlClose = true;
        });
    } else {
        engine::Log::Warning("Task '{}': there is no sleep panel to wait for", taskName);
        co_return;
    }
    while (!isSleepPnlClose) co_await engine::WaitForNextFrame();
}

}  // namespace game
