#include "game/items/ToolItemDataScriptable.h"

namespace game {

std::shared_ptr<ItemDataScriptable> ToolItemDataScriptable::ToItemData() const {
    auto data = std::make_shared<ItemDataScriptable>();
    data->type = ItemType::toolType;
    data->houseItemType = houseItemType;
    data->shownName = shownName;
    // Integer division truncates toward zero, as the resale rule wants.
    data->salePrice = buyPrice / 2;
    data->weight = weight;
    data->isInventoryItem = true;
    data->canBeInHand = canBeInHand;
    data->itemModelObj = worldModelObj;
    return data;
}

std::shared_ptr<InventoryItem> ToolItemDataScriptable::ToInventoryItem() const {
    // Always a bag unit: a stack marked as stored in the car would upset the bag's weight and
    // count.
    return std::make_shared<InventoryItem>(std::string(HouseItemTypeName(houseItemType)), 1, weight,
                                           buyPrice, true, canBeInHand, ItemType::toolType);
}

}  // namespace game
