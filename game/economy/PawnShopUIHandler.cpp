/*
 * Turns the player's stacks into rows and sells them one unit at a time. Opening fills iniItems, a
 * tap sets selectedItem, a sale works on that row, and closing destroys the rows and picks the
 * shopkeeper's parting line from isSaleAnything. Taps come back as a row number, so a row's
 * itemNum has to match its place in iniItems. Coins are saved at the moment of sale, while the
 * counter's text is read from the save again when the burst lands.
 */
#include "game/economy/PawnShopUIHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundCollection.h"
#include "game/economy/PawnShopInteractionHandler.h"
#include "game/economy/PawnShopItemUIHandler.h"
#include "game/frame/GameManager.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/services/AdRequests.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/CoinBurst.h"

namespace game {
namespace {

// Used both to grow the list on opening and to shrink it after a sale, so the two amounts agree; a
// row without a rectangle counts as 0 high.
float RowHeight(const PawnShopItemUIHandler& row) {
    const auto* rect = row.GetComponent<engine::RectTransform>();
    return rect ? rect->Size().y : 0.0f;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

int SavedCoins() {
    const StorageManager* storage = PlayerLookup::Storage();
    return storage ? storage->storageDetails.totalCoins : 0;
}

// The shopkeeper is the game manager's, which shows his speech bubble.
PawnShopInteractionHandler* Shopkeeper() {
    // Either link may be missing; the result is then null and closing the screen skips the parting
    // line.
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const GameManager* manager = registry ? registry->gameManager.Get() : nullptr;
    return manager ? manager->pawnShopInteractionHandler.Get() : nullptr;
}

}  // namespace

int PawnShopUIHandler::UnitPrice(const InventoryItem& item) {
    // A $100 stack of 3 shows $33. This figure is only quoted: a sale pays the drop in the stack's
    // SalePrice instead.
    return item.Quantity == 0 ? 0 : item.SalePrice / item.Quantity;
}

void PawnShopUIHandler::EnablePlayerInventory(
    const std::vector<std::shared_ptr<InventoryItem>>& items) {
    // Rows left over from an opening that was never closed would show twice.
    DestroyRows();
    // Each visit starts as one without a sale, which decides the parting line on closing.
    isSaleAnything = false;
    if (CanvasManager* display = CanvasManager::Current())
        display->SetStartingTransformOfInventoryCam();

    if (!items.empty() && !pawnShopItemUITemplate.IsSet()) {
        engine::Log::Error("The pawn shop screen has no row template: its rows are not shown");
    } else if (!items.empty()) {
        float height = kListBaseHeight;
        engine::Transform* list =
            itemsContainerTrans ? &itemsContainerTrans->Owner().GetTransform() : nullptr;
        for (const auto& item : items) {
            engine::SceneObject& object = GetEngine().Instantiate(pawnShopItemUITemplate, list);
            auto* row = object.GetComponent<PawnShopItemUIHandler>();
            // The next stack would use the same template and fail the same way, so the loop ends
            // here instead of logging the error once per stack.
            if (!row) {
                engine::Log::Error("The pawn shop row template has no PawnShopItemUIHandler");
                GetEngine().Destroy(object);
                break;
            }
            // Named after its stack, so a script taps the row it means.
            object.SetName(item->Name + "Row");
            // Taken before the row is appended, so the list's current size is the index the row is
            // about to get.
            row->itemNum = static_cast<int>(iniItems.size());
            // Has to precede UnSelectThisItem, which takes the background from the screen and does
            // nothing without one.
            row->screen = this;
            row->SetValues(item);
            row->UnSelectThisItem();
            iniItems.emplace_back(row);
            // Two rows 100 high give 10 + 2 * (17 + 100) = 244.
            height += kRowSpacing + RowHeight(*row);
        }
        if (itemsContainerTrans) itemsContainerTrans->SetHeight(height);
    }
    SetText(saleStatusTxt, "");
    // Comes after the rows are built, because an empty iniItems is what makes it say there is
    // nothing to sell.
    ShowNoSelection();
    SetText(totalCoinsTxt, fmt::format("${}", SavedCoins()));
    Owner().SetActive(true);
}

void PawnShopUIHandler::ShowSelectedItemDetails(int num) {
    // A bad number leaves the previous selection as it was.
    if (num < 0 || num >= static_cast<int>(iniItems.size()) || !iniItems[num]) {
        engine::Log::Warning("No pawn shop row {}", num);
        return;
    }
    for (int i = 0; i < static_cast<int>(iniItems.size()); ++i) {
        if (i != num && iniItems[i]) iniItems[i]->UnSelectThisItem();
    }
    PawnShopItemUIHandler& row = *iniItems[num];
    ShowUnitPrice(row);
    SetText(itemNameTxt, row.mainItem ? ItemsManager::ShownNameOf(row.mainItem->Name) : "");
    ShowIcon(row.mainItem ? row.mainItem->Name : "");
    CanvasManager* display = CanvasManager::Current();
    if (display) display->SetSelectedModelStatus(false);
    selectedItem = &row;
    if (display && row.mainItem) display->SetSelectedModel(row.mainItem->Name);
    SetText(saleBtnTxt, "Sell");
}

// Sells one unit a press. A stack with units left keeps its row and stays selected, so pressing
// again goes on with it; the last unit takes the row away and clears the selection.
void PawnShopUIHandler::SellSelectedItem() {
    SoundCollection::PlayEffect(SoundId::Click);
    PawnShopItemUIHandler* row = selectedItem.Get();
    PlayerInventory* bag = PlayerLookup::Bag();
    // A shared copy keeps the stack alive after the bag and the row let go of it; the log line at
    // the end still reads its name.
    const std::shared_ptr<InventoryItem> entry = row ? row->mainItem : nullptr;
    if (!entry) {
        SoundCollection::PlayEffect(SoundId::errorSound);
        return;
    }
    if (entry->Quantity < 1) return;
    // A stack the bag no longer holds is not the player's to sell: nothing is paid for it.
    if (!bag || std::find(bag->Items().begin(), bag->Items().end(), entry) == bag->Items().end()) {
        engine::Log::Warning("'{}' is not in the bag: not sold", entry->Name);
        SoundCollection::PlayEffect(SoundId::errorSound);
        return;
    }

    // The unit leaving the bag and its price arriving are one save: a stop between them would
    // lose the unit's value.
    const StorageManager::OneSave oneSave(PlayerLookup::Storage());
    const std::string shown = ItemsManager::ShownNameOf(entry->Name);
    // The price before the unit leaves. If the bag reprices a $100 stack to $67, the sale pays
    // $33; for the last unit the whole remaining price is paid, so nothing is lost to rounding.
    int price = entry->SalePrice;
    if (entry->Quantity > 1) {
        bag->RemoveSingleItemOnStorage(entry);
        // The row and the bag share one stack object, so the new quantity and price are already in
        // it and only the texts need redrawing.
        row->SetValues(entry);
        // What left the stack is what is paid, so a stack's units together pay its price.
        price -= entry->SalePrice;
        Credit(price);
        ShowUnitPrice(*row);
    } else {
        bag->RemoveSingleItemOnStorage(entry);
        if (itemsContainerTrans) {
            // Takes off exactly what opening added for this row, and is done before the row is
            // destroyed because its height is read from it.
            itemsContainerTrans->SetHeight(itemsContainerTrans->Size().y -
                                           (RowHeight(*row) + kRowSpacing));
        }
        // The row leaves the list and the selection before its object is destroyed, so neither
        // refers to it afterwards.
        std::erase_if(iniItems, [row](const engine::Ref<PawnShopItemUIHandler>& shown) {
            return shown.Get() == row;
        });
        selectedItem.Reset();
        GetEngine().Destroy(row->Owner());
        // Closes the gap in the numbers: with rows 0, 1 and 2, selling out row 1 turns row 2 into
        // row 1. Without this its tap would pass 2 and be refused as out of range.
        for (int i = 0; i < static_cast<int>(iniItems.size()); ++i) {
            if (iniItems[i]) iniItems[i]->itemNum = i;
        }
        Credit(price);
        // Runs after the list is trimmed, so selling the last row shows the texts for an empty
        // bag.
        ShowNoSelection();
    }
    SetText(saleStatusTxt, fmt::format("Sold {} for ${}", shown, price));
    engine::Log::Info("Sold {} for ${}", entry->Name, price);
    isSaleAnything = true;
    SoundCollection::PlayEffect(SoundId::itemSell);
}

void PawnShopUIHandler::ClosePlayerInventory() {
    SoundCollection::PlayEffect(SoundId::Click);
    AdRequests::InterstitialWhenCool("Close_Pawn_Shop_Panel");
    DestroyRows();
    CanvasManager* display = CanvasManager::Current();
    if (display) display->ClosePawnShopInventory();
    Owner().SetActive(false);
    selectedItem.Reset();
    if (display) {
        display->SetSelectedModelStatus(false);
        // Sales have changed the bag, so the inventory icon is refreshed with its present weight
        // and cash.
        if (const PlayerInventory* bag = PlayerLookup::Bag()) {
            display->SetInventoryIconFill(bag->CurrentWeight(), bag->MaxWeight(), bag->TotalCash());
        }
    }
    PawnShopInteractionHandler* shopkeeper = Shopkeeper();
    // If a line is still playing, such as the greeting, the visit ends without a parting line.
    if (shopkeeper && !shopkeeper->IsSoundPlay) {
        if (isSaleAnything) {
            shopkeeper->PlaySaleAnyThingClip();
        } else {
            shopkeeper->PlayNotSaleAnyThingClip();
        }
    }
    // Cleared only after the line has been picked from it.
    isSaleAnything = false;
}

void PawnShopUIHandler::ShowNoSelection() {
    selectedItem.Reset();
    for (const auto& row : iniItems) {
        if (row) row->UnSelectThisItem();
    }
    if (CanvasManager* display = CanvasManager::Current()) display->SetSelectedModel("");
    ShowIcon("");
    // The list, not the bag, decides which texts appear, so callers bring iniItems up to date
    // first.
    if (iniItems.empty()) {
        SetText(itemPriceTxt, "$0");
        SetText(itemNameTxt, "No Item Available");
        SetText(saleBtnTxt, "No Item");
        return;
    }
    SetText(itemPriceTxt, "");
    SetText(itemNameTxt, ChooseText);
    SetText(saleBtnTxt, ChooseButtonText);
}

void PawnShopUIHandler::ShowIcon(const std::string& name) {
    if (!itemIconImg) return;
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    // With a name but no item registry the icon is shown with an empty sprite.
    itemIconImg->sprite = items && !name.empty() ? items->GetSpriteWithName(name) : std::string();
    itemIconImg->Owner().SetActive(!name.empty());
}

void PawnShopUIHandler::ShowUnitPrice(const PawnShopItemUIHandler& row) {
    SetText(itemPriceTxt, fmt::format("${}", row.mainItem ? UnitPrice(*row.mainItem) : 0));
}

// Saves the coins first and only then starts the burst, so the money does not depend on the
// animation finishing.
void PawnShopUIHandler::Credit(int price) {
    if (StorageManager* storage = PlayerLookup::Storage()) storage->UpdateCoins(price);
    // The burst can outlast the screen, so the callback holds a reference it can test rather than
    // a bare this.
    const engine::Ref<PawnShopUIHandler> self(this);
    // The counter catches up when the coins land.
    CoinBurst::Play(sellBtnRect ? &sellBtnRect->GetTransform() : nullptr, coinsPos, [self] {
        // Reads the total on landing, so after several quick sales a burst shows the latest total
        // and not the one from its own sale.
        if (self) SetText(self->totalCoinsTxt, fmt::format("${}", SavedCoins()));
    });
}

void PawnShopUIHandler::DestroyRows() {
    // Rows already gone are skipped and the list ends up empty, so a second call in a row does
    // nothing.
    for (const auto& row : iniItems) {
        if (row) GetEngine().Destroy(row->Owner());
    }
    iniItems.clear();
}

}  // namespace game
