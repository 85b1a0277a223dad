#pragma once

#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "game/frame/InventoryItem.h"
#include "game/items/HouseItemType.h"
#include "game/items/ItemDataScriptable.h"

namespace game {

// The shop record of one tool sold on the home computer: what it costs, from which player level
// it can be bought, and how it behaves once owned.
class ToolItemDataScriptable {
public:
    HouseItemType houseItemType = HouseItemType::SimpleLockPick;
    // What the player reads; empty means the spaced item name.
    std::string shownName;
    // The player level (saved totalLevels) needed to buy it.
    int itemBuyLvlNum = 0;
    int buyPrice = 0;
    // Kilograms, one unit.
    float weight = 0.0f;
    bool isInventoryItem = true;
    bool canBeInHand = false;
    // The player may own one copy only.
    bool isSingleItemOnInventoryOnly = false;
    // The model held in the hand (with the tool's action component and grip).
    engine::Template itemModelObj;
    // The model it lies as in the world: a plain model with no hand-only parts.
    engine::Template worldModelObj;
    std::string itemIcon;

    [[nodiscard]] std::string ShownName() const {
        return shownName.empty() ? SpacedItemName(HouseItemTypeName(houseItemType)) : shownName;
    }

    // The world-item record for this tool: a tool always goes into the bag, and the pawn shop
    // pays half the buy price for it. It lies as its world model. The icon stays empty; lists
    // show the tool's own icon.
    [[nodiscard]] std::shared_ptr<ItemDataScriptable> ToItemData() const;
    // The bag stack of one unit of this tool as the shop sells it: always in the bag, and it
    // sells back for what it cost.
    [[nodiscard]] std::shared_ptr<InventoryItem> ToInventoryItem() const;
};

}  // namespace game
