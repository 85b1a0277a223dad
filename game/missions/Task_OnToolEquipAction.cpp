/*
 * Keeps one shared record of the bag and listener hooked last, so a task that finds a bag first
 * removes the previous listener and then adds its own. The listener stays after the routine's
 * single frame and forwards the bag's equip action to the task's event.
 */
#include "game/missions/Task_OnToolEquipAction.h"

#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/frame/PlayerLookup.h"
#include "game/items/PlayerInventory.h"

namespace game {
namespace {

// The hook installed last, on whichever bag: one at a time, whichever task installed it.
struct InstalledHook {
    engine::Ref<PlayerInventory> bag;
    int listener = 0;
};

InstalledHook& Installed() {
    static InstalledHook hook;
    return hook;
}

}  // namespace

engine::Routine Task_OnToolEquipAction::ExecuteTask() {
    if (PlayerInventory* bag = PlayerLookup::Bag()) {
        InstalledHook& installed = Installed();
        if (installed.bag) installed.bag->onEquipToolAction.Remove(installed.listener);
        installed.bag = bag;
        installed.listener =
            bag->onEquipToolAction.Add([self = engine::Ref<Task_OnToolEquipAction>(this)] {
                // The callback holds a Ref instead of a bare pointer, so it does nothing once that
                // reference is empty.
                if (self) self->ToolEquipAction();
            });
    } else {
        engine::Log::Warning("Task '{}': there is no player's bag to hook", taskName);
    }
    co_await engine::WaitForNextFrame();
}

void Task_OnToolEquipAction::ToolEquipAction() {
    toolEquipEvent.Invoke();
}

}  // namespace game
