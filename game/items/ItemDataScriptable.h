#pragma once

#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "game/frame/InventoryItem.h"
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
    // What the player reads: in lists, on cards and in the shops. The item name stays the
    // identifier in saves; empty means the spaced item name.
    std::string shownName;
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

    [[nodiscard]] std::string ShownName() const {
        return shownName.empty() ? SpacedItemName(HouseItemTypeName(houseItemType)) : shownName;
    }
    // The bag or boot stack of one unit of this item.
    [[nodiscard]] std::shared_ptr<InventoryItem> OneUnit() const {
        return std::make_shared<InventoryItem>(std::string(HouseItemTypeName(houseItemType)), 1,
                                               weight, salePrice, isInventoryItem, canBeInHand,
                                               type);
    }
};

}  // namespace game
