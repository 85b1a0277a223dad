#include "game/items/ToolItemDataScriptable.h"

namespace game {

std::shared_ptr<ItemDataScriptable> ToolItemDataScriptable::ToItemData() const {
    auto data = std::make_shared<ItemDataScriptable>();
    data->type = ItemType::toolType;
    data->houseItemType = houseItemType;
    // Integer division truncates toward zero, as the resale rule wants.
    data->salePrice = buyPrice / 2;
    data->weight = weight;
    data->isInventoryItem = true;
    data->canBeInHand = canBeInHand;
    data->itemModelObj = itemModelObj;
    return data;
}

}  // namespace game
