/*
 * Fills one sell-screen row from a stack and passes its tap to the screen, which checks the row
 * number and makes the row its selection.
 */
#include "game/economy/PawnShopItemUIHandler.h"

#include <utility>

#include <fmt/format.h>

#include "game/economy/PawnShopUIHandler.h"
#include "game/items/ItemsManager.h"

namespace game {
void PawnShopItemUIHandler::SetValues(std::shared_ptr<InventoryItem> item) {
    mainItem = std::move(item);
    // A null stack is still stored, but the texts of the previous one stay.
    if (!mainItem) return;
    if (nameTxt) nameTxt->text = ItemsManager::ShownNameOf(mainItem->Name);
    if (countTxt) countTxt->text = fmt::format("{}X", mainItem->Quantity);
    if (priceTxt) priceTxt->text = fmt::format("${}", mainItem->SalePrice);
}

void PawnShopItemUIHandler::SelectThisItem() {
    if (!screen) return;
    screen->ShowSelectedItemDetails(itemNum);
    // The screen unselects only the other rows, so this one paints itself.
    ShowSelected();
}

void PawnShopItemUIHandler::ShowSelected() {
    if (slotImg && screen) slotImg->sprite = screen->inventorySlotBtnSelectionSP;
}

void PawnShopItemUIHandler::UnSelectThisItem() {
    if (slotImg && screen) slotImg->sprite = screen->inventorySlotBtnUnSelectionSP;
}

}  // namespace game
