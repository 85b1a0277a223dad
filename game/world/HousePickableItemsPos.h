#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/items/HouseItemType.h"

namespace game {

class Item;

// One place in a house where an item lies.
struct HousePickableItemsPos {
    HouseItemType type = HouseItemType::TV;
    // Where the item is made (world position and rotation).
    engine::Ref<engine::SceneObject> trans;
    // What the item is attached to once made (a shelf, a drawer); may be empty.
    engine::Ref<engine::SceneObject> parentTrans;
    // The item made for this place; empty before the first entry and once it has been taken.
    engine::Ref<Item> item;
};

}  // namespace game
