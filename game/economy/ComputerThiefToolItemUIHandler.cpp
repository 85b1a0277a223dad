/*
 * Fills one shop row with a tool's name and price, and passes a tap on it back to the shop as the
 * row's index.
 */
#include "game/economy/ComputerThiefToolItemUIHandler.h"

#include <utility>

#include <fmt/format.h>

#include "game/economy/ComputerThiefToolPanelHandler.h"

namespace game {
void ComputerThiefToolItemUIHandler::SetValues(
    const std::string& itemName, std::shared_ptr<InventoryItem> item,
    std::shared_ptr<ToolItemDataScriptable> toolItemData) {
    mainItem = std::move(item);
    toolItem = std::move(toolItemData);
    if (nameTxt) nameTxt->text = itemName;
    // Reads the member, because the parameter was emptied by the move above.
    if (priceTxt && toolItem) priceTxt->text = fmt::format("${}", toolItem->buyPrice);
}

void ComputerThiefToolItemUIHandler::SelectThisItem() {
    if (shop) shop->ShowSelectedItemDetails(itemNum);
}

}  // namespace game
