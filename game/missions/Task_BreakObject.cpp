/*
 * Finds the breakable part of an object once, then polls it every frame until it reports being
 * broken.
 */
#include "game/missions/Task_BreakObject.h"

#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/world/IHitable.h"

namespace game {

engine::Routine Task_BreakObject::ExecuteTask() {
    engine::Ref<IHitable> breakable;
    if (hitableObj) {
        for (const auto& component : hitableObj->Components()) {
            // The first component that converts to IHitable is the one watched; a second on the
            // same object is ignored.
            breakable = engine::Ref<engine::Component>(component.get()).As<IHitable>();
            if (breakable) break;
        }
    }
    // Ending here lets the mission go on instead of waiting forever.
    if (!breakable) {
        engine::Log::Warning("Task '{}': there is nothing breakable to wait for", taskName);
        co_return;
    }
    while (breakable && !breakable->IsBreaked()) co_await engine::WaitForNextFrame();
}

}  // namespace game
