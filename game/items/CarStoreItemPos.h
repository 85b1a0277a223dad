#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/frame/InventoryItem.h"

namespace game {

class Item;

// One slot of a car's boot.
struct CarStoreItemPos {
    engine::Ref<Item> storeItem;
    // The bag entry the stored unit belongs to.
    std::shared_ptr<InventoryItem> storeItemInventoryData;
    // Where the slot is.
    engine::Ref<engine::SceneObject> pos;
};

}  // namespace game
