/*
 * Empties the player's hand through the canvas, then spends one frame.
 */
#include "game/missions/Task_CurrentToolUnEquip.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/ui/CanvasManager.h"

namespace game {

engine::Routine Task_CurrentToolUnEquip::ExecuteTask() {
    if (CanvasManager* canvas = CanvasManager::Current()) {
        canvas->OnUnequipeTool();
        // The slot name is set by hand so that the selection matches the empty hand; without an
        // inventory handler the strip is still closed.
        if (canvas->inHandInventoryHandler)
            canvas->inHandInventoryHandler->selectedSlotItemName = "Hand";
        canvas->CloseInHandInventory();
    }
    co_await engine::WaitForNextFrame();
}

}  // namespace game
