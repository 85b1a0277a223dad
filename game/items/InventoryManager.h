#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/frame/InventoryItem.h"

namespace game {

class Inventory;
class PlayerInventory;

// Moves stacks between containers.
class InventoryManager : public engine::Component {
public:
    engine::Ref<game::PlayerInventory> PlayerInventory;

    // Moves the whole stack; when `to` refuses it, it goes back into `from`.
    void TransferItem(Inventory& from, Inventory& to, const std::shared_ptr<InventoryItem>& item);
};

}  // namespace game
