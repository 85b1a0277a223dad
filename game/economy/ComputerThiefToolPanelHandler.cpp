/*
 * Runs the tool shop from building its rows to taking the coins. Opening creates one row per
 * catalogue record and selects the first; a tap on a row comes back as an index and changes the
 * selection. The selected row is the state that buying and the status line work from, and both
 * check it again because it can be empty. A purchase goes into the bag first and is paid for
 * afterwards, so a refusal by the bag costs nothing. Closing destroys the rows and clears the
 * selection.
 */
#include "game/economy/ComputerThiefToolPanelHandler.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ComputerThiefToolItemUIHandler.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/ListRows.h"

namespace game {
namespace {

// Points into the items manager's own list rather than a copy; null when the registry or the
// manager is absent.
const std::vector<std::shared_ptr<ToolItemDataScriptable>>* ToolCatalogue() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    return items ? &items->allToolItemsData : nullptr;
}

int TotalCoins() {
    const StorageManager* storage = PlayerLookup::Storage();
    return storage ? storage->storageDetails.totalCoins : 0;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// The player may own one copy only and the bag holds it.
bool SoldOut(const ComputerThiefToolItemUIHandler& row) {
    // Reads both of the row's item pointers unchecked, so callers test them first. Without a bag
    // nothing counts as sold out.
    const PlayerInventory* bag = PlayerLookup::Bag();
    return row.toolItem->isSingleItemOnInventoryOnly && bag &&
           bag->FindItemByName(row.mainItem->Name);
}

}  // namespace

void ComputerThiefToolPanelHandler::EnablePlayerInventory() {
    // Rows left over from an opening that was never closed would show twice.
    ListRows::DestroyAll(iniItems);
    if (CanvasManager* display = CanvasManager::Current())
        display->SetStartingTransformOfInventoryCam();
    // The height grows by the spacing plus the row's own height: two rows 50 high give 10 + 67 +
    // 67 = 144.
    float height = kListBaseHeight;
    if (itemsContainerTrans) itemsContainerTrans->SetHeight(height);

    const auto* catalogue = ToolCatalogue();
    // An empty catalogue needs no template, so only a catalogue with entries raises the error.
    if (catalogue && !catalogue->empty() && !pawnShopItemUITemplate.IsSet()) {
        engine::Log::Error("The tool shop has no row template: its tools are not shown");
    } else if (catalogue) {
        engine::Transform* list =
            itemsContainerTrans ? &itemsContainerTrans->Owner().GetTransform() : nullptr;
        for (const auto& record : *catalogue) {
            if (!record) continue;
            engine::SceneObject& object = GetEngine().Instantiate(pawnShopItemUITemplate, list);
            auto* row = object.GetComponent<ComputerThiefToolItemUIHandler>();
            if (!row) {
                engine::Log::Error("The tool row template has no ComputerThiefToolItemUIHandler");
                GetEngine().Destroy(object);
                // Every record uses the same template, so the next one would fail in the same way.
                break;
            }
            // Taken before the row is appended, so it equals the row's position in iniItems.
            // Skipped null records leave no gap in the numbering, which the selection by index
            // relies on.
            row->itemNum = static_cast<int>(iniItems.size());
            row->shop = this;
            const std::string name(HouseItemTypeName(record->houseItemType));
            row->SetValues(record->ShownName(), record->ToInventoryItem(), record);
            iniItems.emplace_back(row);
            const auto* rect = row->GetComponent<engine::RectTransform>();
            height += kRowSpacing + (rect ? rect->Size().y : 0.0f);
        }
        if (itemsContainerTrans) itemsContainerTrans->SetHeight(height);
    }

    if (iniItems.empty())
        ShowNoSelection();
    else
        ShowSelectedItemDetails(0);
    Owner().SetActive(true);
    ShowCoins();
}

void ComputerThiefToolPanelHandler::ClosePlayerInventory() {
    ListRows::DestroyAll(iniItems);
    CanvasManager* display = CanvasManager::Current();
    if (display) display->ClosePawnShopInventory();
    Owner().SetActive(false);
    selectedItem.Reset();
    // What follows only updates the display, so without one the shop is already fully closed.
    if (!display) return;
    display->SetSelectedModelStatus(false);
    // Purchases change the bag's weight, so its icon is refreshed on the way out.
    if (const PlayerInventory* bag = PlayerLookup::Bag()) {
        display->SetInventoryIconFill(bag->CurrentWeight(), bag->MaxWeight(), bag->TotalCash());
    }
}

void ComputerThiefToolPanelHandler::ShowSelectedItemDetails(int num) {
    // A bad index or an incomplete row keeps the previous selection and its texts.
    if (num < 0 || num >= static_cast<int>(iniItems.size())) return;
    ComputerThiefToolItemUIHandler* row = iniItems[num].Get();
    if (!row || !row->toolItem || !row->mainItem) return;
    SetText(itemPriceTxt, fmt::format("${}", row->toolItem->buyPrice));
    SetText(itemNameTxt, row->toolItem->ShownName());
    // Has to be set before ApplyAvailability, which takes the tool from the selection and not from
    // a parameter.
    selectedItem = row;
    if (CanvasManager* display = CanvasManager::Current())
        display->SetSelectedModel(row->mainItem->Name);
    if (itemIconImg) {
        itemIconImg->sprite = row->toolItem->itemIcon;
        itemIconImg->Owner().SetActive(true);
    }
    ApplyAvailability();
}

void ComputerThiefToolPanelHandler::BuyNow() {
    const ComputerThiefToolItemUIHandler* row = selectedItem.Get();
    if (!row || !row->toolItem || !row->mainItem) return;
    const ToolItemDataScriptable& tool = *row->toolItem;
    StorageManager* storage = PlayerLookup::Storage();
    PlayerInventory* bag = PlayerLookup::Bag();
    if (!storage || !bag) {
        engine::Log::Warning("No saved game or no bag: '{}' is not bought", row->mainItem->Name);
        return;
    }
    // The button is disabled only for a sold-out tool, so missing coins or a low level can still
    // get this far and must be refused here.
    if (storage->storageDetails.totalCoins < tool.buyPrice ||
        PlayerLookup::Level() < tool.itemBuyLvlNum || SoldOut(*row)) {
        return;
    }
    const std::shared_ptr<InventoryItem> unit = tool.ToInventoryItem();
    // The tool and its price are saved together: a stop between them must not lose either.
    const StorageManager::OneSave oneSave(storage);
    if (!bag->StoreItemOnStorage(unit)) {
        // Nothing was bought, so nothing is paid. The bag checks the unit count first.
        const bool full = bag->CurrentCpacity() + unit->Quantity >= bag->MaxCapacity();
        SetText(itemStatusTxt, full ? "Your bag is full" : "Too heavy for your bag");
        return;
    }
    // With the unit now in the bag, a single-copy tool turns to "Sold Out" and its button is
    // disabled; for other tools this clears a refusal message left from an earlier try.
    ApplyAvailability();
    // The amount is a change and not a new total: a price of 250 passes -250.
    storage->UpdateCoins(-tool.buyPrice);
    ShowCoins();
}

void ComputerThiefToolPanelHandler::ApplyAvailability() {
    const ComputerThiefToolItemUIHandler* row = selectedItem.Get();
    if (!row || !row->toolItem || !row->mainItem) return;
    const bool soldOut = SoldOut(*row);
    if (buyNowBtn) buyNowBtn->interactable = !soldOut;
    // The stored level counts from 0, the one shown from 1.
    const int level = row->toolItem->itemBuyLvlNum;
    // Sold out wins over the level message. A tool stored with level 4 and a player at stored
    // level 2 gives "Required Level: 5".
    if (soldOut) {
        SetText(itemStatusTxt, "Sold Out");
    } else if (PlayerLookup::Level() < level) {
        SetText(itemStatusTxt, fmt::format("Required Level: {}", level + 1));
    } else {
        SetText(itemStatusTxt, "");
    }
}

void ComputerThiefToolPanelHandler::ShowNoSelection() {
    selectedItem.Reset();
    SetText(itemNameTxt, "");
    SetText(itemPriceTxt, "");
    SetText(itemStatusTxt, "");
    // Hides the icon's whole object; the next successful selection activates it again.
    if (itemIconImg) itemIconImg->Owner().SetActive(false);
    if (CanvasManager* display = CanvasManager::Current()) display->SetSelectedModelStatus(false);
}

void ComputerThiefToolPanelHandler::ShowCoins() {
    SetText(totalCoinsTxt, fmt::format("${}", TotalCoins()));
}

}  // namespace game
