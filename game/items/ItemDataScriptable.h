#pragma once

#include <string>

#include "engine/core/Template.h"
#include "game/frame/ItemType.h"
#include "game/items/HouseItemType.h"

namespace game {

// The catalogue record of one item that can lie in the world: what it is, what it is worth and
// weighs, where it may go and how it looks. Records are shared (std::shared_ptr) by the catalogue
// and every world item made from them.
class ItemDataScriptable {
public:
    ItemType type = ItemType::lootType;
    HouseItemType houseItemType = HouseItemType::TV;
    // Coins the pawn shop pays for one unit; for Cash, the coins picked up.
    int salePrice = 0;
    // Kilograms, one unit.
    float weight = 0.0f;
    // True: goes into the bag. False: carried in both hands, and only ever stored in the car.
    bool isInventoryItem = false;
    // May sit in a hand quick slot.
    bool canBeInHand = false;
    // The item's model, shown on the world item, in the hand, in the car and in previews.
    engine::Template itemModelObj;
    // The sprite shown in hand slots and lists.
    std::string itemIcon;
};

}  // namespace game
