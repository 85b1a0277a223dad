/*
 * Moves a stack by removing it first, so one the source does not hold never reaches the target.
 */
#include "game/items/InventoryManager.h"

#include "engine/core/Log.h"
#include "game/items/Inventory.h"

namespace game {

void InventoryManager::TransferItem(Inventory& from, Inventory& to,
                                    const std::shared_ptr<InventoryItem>& item) {
    if (!from.RemoveItem(item)) return;
    if (to.AddItem(item)) return;
    // Going back through AddItem puts the stack at the list's end, or merges it by name.
    from.AddItem(item);
    engine::Log::Warning("Transfer failed. Target inventory is full.");
}

}  // namespace game
