/*
 * Fills one row of the inventory screen from a stack and switches its slot picture between
 * selected and unselected. The row needs `screen` for both pictures and reports a selection by its
 * itemNum.
 */
#include "game/items/PlayerInventoryItemUIHandler.h"

#include <utility>

#include <fmt/format.h>

#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventoryUIHandler.h"

namespace game {
void PlayerInventoryItemUIHandler::SetValues(std::shared_ptr<InventoryItem> item,
                                             const std::string& itemTypeSP) {
    mainItem = std::move(item);
    if (!mainItem) return;
    if (nameTxt) nameTxt->text = ItemsManager::ShownNameOf(mainItem->Name);
    if (countTxt) countTxt->text = fmt::format("{}X", mainItem->Quantity);
    if (weightTxt) weightTxt->text = fmt::format("{}KG", mainItem->Weight);
    // A price of 15 reads "$15"; zero or less clears the text, so no earlier price remains.
    if (priceTxt) {
        priceTxt->text = mainItem->SalePrice > 0 ? fmt::format("${}", mainItem->SalePrice) : "";
    }
    if (typeImg) typeImg->sprite = itemTypeSP;
}

void PlayerInventoryItemUIHandler::SelectThisItem() {
    if (!screen) return;
    screen->ShowSelectedItemDetails(itemNum);
    // Comes last, so the highlight stands whatever the screen changed while showing the details.
    ShowSelected();
}

void PlayerInventoryItemUIHandler::ShowSelected() {
    if (slotImg && screen) slotImg->sprite = screen->inventorySlotBtnSelectionSP;
}

void PlayerInventoryItemUIHandler::UnSelectThisItem() {
    if (slotImg && screen) slotImg->sprite = screen->inventorySlotBtnUnSelectionSP;
}

}  // namespace game
