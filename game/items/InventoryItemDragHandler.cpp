/*
 * Forwards drag events to the display, which does the rotating; without one they are ignored.
 */
#include "game/items/InventoryItemDragHandler.h"

#include "game/ui/CanvasManager.h"

namespace game {

void InventoryItemDragHandler::OnDrag(engine::PointerEvent& event) {
    if (uiHandler) uiHandler->HandleObjectRotate(event);
}

}  // namespace game
