/*
 * Fills and drives the inventory screen's list. Opening makes one row per stack and presses tab 0;
 * after that, tabs and filters make no rows but show or hide the existing ones through ShowRows,
 * which hands back the first visible row as the new selection. inventoryType carries the tab's
 * choice over to the filters, so it has to be set before a filter runs. A choice ends in
 * SelectAsCurrent or ShowNoSelection, which bring the side panel, the preview model and the action
 * buttons into step with selectedItem.
 */
#include "game/items/PlayerInventoryUIHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/items/InHandInventoryHandlerNew.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/items/PlayerInventoryItemUIHandler.h"
#include "game/services/AdRequests.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

const glm::vec4 kChosenTextColor(0.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 kUnchosenTextColor(1.0f, 1.0f, 1.0f, 1.0f);
constexpr float kDisabledButtonAlpha = 0.35f;

// Gives null when the registry is absent or its manager is unset, so callers test the result
// before using it.
ItemsManager* ItemsCatalogue() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->itemsManager.Get() : nullptr;
}

// Button `chosen` of a row of faces gets the chosen face and black caption, the others the
// unchosen face and white caption.
template <std::size_t N>
void ChooseFace(const std::array<engine::Ref<engine::Image>, N>& faces,
                const std::array<engine::Ref<engine::Text>, N>& captions, int chosen,
                const std::string& chosenSP, const std::string& unchosenSP) {
    for (int i = 0; i < static_cast<int>(N); ++i) {
        const bool isChosen = i == chosen;
        // Faces and captions are tested separately, so a button that has only one of the two still
        // changes.
        if (faces[i]) faces[i]->sprite = isChosen ? chosenSP : unchosenSP;
        if (captions[i]) captions[i]->color = isChosen ? kChosenTextColor : kUnchosenTextColor;
    }
}

// A row without a RectTransform counts as height 0 and adds only its kRowSpacing to the list.
float RowHeight(const PlayerInventoryItemUIHandler& row) {
    const auto* rect = row.GetComponent<engine::RectTransform>();
    return rect ? rect->Size().y : 0.0f;
}

}  // namespace

// Builds the rows while filling the screen's texts, then picks tab 0 and only at the end activates
// the screen. An empty `items` is valid: no row is made and the tab press ends in ShowNoSelection.
void PlayerInventoryUIHandler::EnablePlayerInventory(
    const std::vector<std::shared_ptr<InventoryItem>>& items) {
    // Rows left over from an opening that was never closed would show twice.
    DestroyRows();
    if (CanvasManager* display = CanvasManager::Current())
        display->SetStartingTransformOfInventoryCam();

    if (!items.empty() && !playerItemUITemplate.IsSet()) {
        engine::Log::Error("The inventory screen has no row template: its rows are not shown");
    } else if (!items.empty()) {
        // Starts at the base and grows by spacing plus row height: two rows 100 high give 10 + 2 *
        // (17 + 100) = 244. ShowRows uses the same sum for the visible rows, so the two have to
        // change together.
        float height = kListBaseHeight;
        engine::Transform* list =
            itemsContainerTrans ? &itemsContainerTrans->Owner().GetTransform() : nullptr;
        for (const auto& item : items) {
            engine::SceneObject& object = GetEngine().Instantiate(playerItemUITemplate, list);
            auto* row = object.GetComponent<PlayerInventoryItemUIHandler>();
            if (!row) {
                engine::Log::Error(
                    "The inventory row template has no PlayerInventoryItemUIHandler");
                // This object is not in iniItems yet, so DestroyRows would not find it. The loop
                // ends here because the remaining rows come from the same template and would lack
                // the component too.
                GetEngine().Destroy(object);
                break;
            }
            // Named after its stack, so a script taps the row it means.
            object.SetName(item->Name + "Row");
            // Taken before the row is added, so it equals the row's place in iniItems, the index
            // ShowSelectedItemDetails expects.
            row->itemNum = static_cast<int>(iniItems.size());
            // Has to be set before UnSelectThisItem below, because a row takes its backgrounds
            // from its screen.
            row->screen = this;
            row->SetValues(item, TypeSprite(item->Type));
            iniItems.emplace_back(row);
            row->UnSelectThisItem();
            height += kRowSpacing + RowHeight(*row);
        }
        if (itemsContainerTrans) itemsContainerTrans->SetHeight(height);
    }
    ShowWeights();
    // The first tab selects the first row, or shows that there is nothing to select.
    InventorySelectionBtnPressed(0);
    Owner().SetActive(true);
}

// Rows, screen and selection are cleared even without a display; only the preview model and the
// inventory icon need one. The icon is refreshed last from the bag, so it reflects units dropped
// while the screen was open.
void PlayerInventoryUIHandler::ClosePlayerInventory() {
    SoundCollection::PlayEffect(SoundId::Click);
    AdRequests::InterstitialWhenCool("Close_Player_Inventory_Panel");
    DestroyRows();
    CanvasManager* display = CanvasManager::Current();
    if (display) display->ClosePlayerInventory();
    Owner().SetActive(false);
    selectedItem.Reset();
    if (!display) return;
    display->SetSelectedModelStatus(false);
    if (const PlayerInventory* bag = PlayerLookup::Bag()) {
        display->SetInventoryIconFill(bag->CurrentWeight(), bag->MaxWeight(), bag->TotalCash());
    }
}

void PlayerInventoryUIHandler::InventorySelectionBtnPressed(int num) {
    SoundCollection::PlayEffect(SoundId::Click);
    if (num < 0 || num > 2) {
        engine::Log::Warning("No inventory tab {}", num);
        return;
    }
    ChooseFace(inventorySelectionBtnsImg, inventorySelectionBtnsTxt, num,
               inventorySelectionBtnSelectionSP, inventorySelectionBtnUnSelectionSP);
    // The tab's own handler runs first because it sets inventoryType. Filter 0 below then goes
    // through AllItemBtnPressed, which reads that value to list the same tab again, and also moves
    // the filter highlight back to the first button.
    if (num == 2) {
        CarBtnPressed();
    } else if (num == 1) {
        BagBtnPressed();
    } else {
        CarBagBtnPressed();
    }
    InventoryItemBtnPressed(0);
}

// Changes the filter within the current tab; inventoryType stays as the last tab press left it. An
// index outside 0 to 3 is logged and leaves faces, rows and selection as they were.
void PlayerInventoryUIHandler::InventoryItemBtnPressed(int num) {
    SoundCollection::PlayEffect(SoundId::Click);
    if (num < 0 || num > 3) {
        engine::Log::Warning("No inventory filter {}", num);
        return;
    }
    ChooseFace(inventoryItemsBtnImg, inventoryItemsBtnTxt, num, inventoryItemBtnSelectionSP,
               inventoryItemBtnUnSelectionSP);
    switch (num) {
        case 1:
            LootItemBtnPressed();
            break;
        case 2:
            ToolItemBtnPressed();
            break;
        case 3:
            KeyItemBtnPressed();
            break;
        default:
            AllItemBtnPressed();
            break;
    }
}

void PlayerInventoryUIHandler::CarBagBtnPressed() {
    inventoryType = InventoryUIType::carBag;
    if (PlayerInventoryItemUIHandler* first = ShowRows([](const InventoryItem&) { return true; }))
        SelectAsCurrent(*first, true);
    else
        ShowNoSelection();
}

void PlayerInventoryUIHandler::BagBtnPressed() {
    inventoryType = InventoryUIType::bag;
    // IsInventoryItem separates the two sources: set for a stack in the bag, clear for one in the
    // boot.
    if (PlayerInventoryItemUIHandler* first =
            ShowRows([](const InventoryItem& item) { return item.IsInventoryItem; }))
        SelectAsCurrent(*first, true);
    else
        ShowNoSelection();
}

void PlayerInventoryUIHandler::CarBtnPressed() {
    // The boot's stacks can be looked at here, never dropped or taken into the hand.
    inventoryType = InventoryUIType::car;
    if (PlayerInventoryItemUIHandler* first =
            ShowRows([](const InventoryItem& item) { return !item.IsInventoryItem; }))
        SelectAsCurrent(*first, false);
    else
        ShowNoSelection();
}

void PlayerInventoryUIHandler::AllItemBtnPressed() {
    switch (inventoryType) {
        case InventoryUIType::bag:
            BagBtnPressed();
            break;
        case InventoryUIType::car:
            CarBtnPressed();
            break;
        case InventoryUIType::carBag:
            CarBagBtnPressed();
            break;
    }
}

void PlayerInventoryUIHandler::LootItemBtnPressed() {
    ShowTypeRows(ItemType::lootType);
}

void PlayerInventoryUIHandler::ToolItemBtnPressed() {
    ShowTypeRows(ItemType::toolType);
}

void PlayerInventoryUIHandler::KeyItemBtnPressed() {
    ShowTypeRows(ItemType::keyType);
}

// Combines the type with the tab's source. With the loot type, the bag tab shows only loot that
// has IsInventoryItem set, the car tab only loot that has it clear, and tab 0 shows both.
void PlayerInventoryUIHandler::ShowTypeRows(ItemType type) {
    const InventoryUIType tab = inventoryType;
    PlayerInventoryItemUIHandler* first = ShowRows([type, tab](const InventoryItem& item) {
        if (item.Type != type) return false;
        if (tab == InventoryUIType::bag) return item.IsInventoryItem;
        if (tab == InventoryUIType::car) return !item.IsInventoryItem;
        return true;
    });
    if (first)
        SelectAsCurrent(*first, tab != InventoryUIType::car);
    else
        ShowNoSelection();
}

// The index counts the hidden rows too, since it points into iniItems and not into the visible
// list. An index out of range or an unset row leaves the selection unchanged.
void PlayerInventoryUIHandler::ShowSelectedItemDetails(int num) {
    if (num < 0 || num >= static_cast<int>(iniItems.size()) || !iniItems[num]) return;
    SelectAsCurrent(*iniItems[num], inventoryType != InventoryUIType::car);
}

// Moves one unit from the bag to the world. The checks come first, then the removal, then the
// spawn, so a refusal at any check leaves the bag as it was. With units left, the row is refreshed
// in place and stays selected; with the last unit, the row goes and the screen returns to tab 0.
void PlayerInventoryUIHandler::DropSelectedItem() {
    SoundCollection::PlayEffect(SoundId::Click);
    PlayerInventoryItemUIHandler* row = selectedItem.Get();
    if (!row || !row->mainItem) return;
    // A copy of the pointer, not a reference into the row, keeps the stack alive while the bag and
    // the row change below.
    const std::shared_ptr<InventoryItem> entry = row->mainItem;
    PlayerInventory* bag = PlayerLookup::Bag();
    ItemsManager* items = ItemsCatalogue();
    // The unit leaves the bag only when it can be put into the world; otherwise it would be lost.
    if (!bag || !items || !bag->itemIniPos) {
        engine::Log::Warning("No bag, items manager or drop point: '{}' is not dropped",
                             entry->Name);
        return;
    }
    // The world item is made from its name, so the name has to be known before the unit leaves the
    // bag.
    if (!items->FindItemData(entry->Name)) {
        engine::Log::Warning("No item data for '{}': it is not dropped", entry->Name);
        return;
    }
    // Read before the removal: 1 here means that the last unit is being dropped.
    const int quantity = entry->Quantity;
    if (quantity < 1) return;

    const auto& stacks = bag->Items();
    // Found before the removal, while the stack is still in the bag. A stack that is not found
    // gives the list's size, which the bounds check below turns away.
    const auto index = std::find(stacks.begin(), stacks.end(), entry) - stacks.begin();
    // If the bag refuses, nothing is spawned, so the unit cannot exist in both places.
    if (!bag->RemoveSingleItemOnStorage(entry)) return;
    items->GenerateEnvItemAfterPlayerDrop(*bag->itemIniPos, entry->Name);
    ShowWeights();

    if (quantity > 1) {
        if (index < static_cast<std::ptrdiff_t>(bag->Items().size())) {
            // Reads the stack again from its place in the bag, so the row shows what the bag holds
            // now and not the pointer taken earlier.
            const auto& current = bag->Items()[index];
            row->SetValues(current, TypeSprite(current->Type));
        }
        return;
    }
    // The first tab below sizes the list again without the row.
    std::erase_if(iniItems, [row](const auto& each) { return each.Get() == row; });
    selectedItem.Reset();
    row->Owner().SetActive(false);
    GetEngine().Destroy(row->Owner());
    // Closes the gap in the numbering: after row 1 of rows 0, 1 and 2 is gone, the old row 2
    // becomes 1 and matches its index again.
    for (std::size_t i = 0; i < iniItems.size(); ++i) {
        if (iniItems[i]) iniItems[i]->itemNum = static_cast<int>(i);
    }
    InventorySelectionBtnPressed(0);
}

void PlayerInventoryUIHandler::QuickSlotBtnPressed() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (!selectedItem || !selectedItem->mainItem) return;
    CanvasManager* display = CanvasManager::Current();
    ItemsManager* items = ItemsCatalogue();
    if (!display || !display->inHandInventoryHandler || !items) {
        engine::Log::Warning("No hand quick slots to assign an item to");
        return;
    }
    InHandInventoryHandlerNew& slots = *display->inHandInventoryHandler;
    // Subscribes once for the screen's lifetime, since a second subscription would run the handler
    // twice per assignment. It is done before the slots open, so the first assignment is heard
    // too.
    if (!listensToHandSlots_) {
        listensToHandSlots_ = true;
        // The callback holds a Ref instead of `this`, because the slots may outlive the screen; it
        // then finds null and does nothing. It also ignores assignments made while the screen is
        // closed or has no selection.
        const engine::Ref<PlayerInventoryUIHandler> self(this);
        slots.onItemPlaced.Add([self](const std::string&, int) {
            PlayerInventoryUIHandler* screen = self.Get();
            if (!screen || !screen->Owner().ActiveInHierarchy() || !screen->selectedItem) return;
            if (const auto& item = screen->selectedItem->mainItem) screen->ShowHandSlot(*item);
        });
    }
    const std::string& name = selectedItem->mainItem->Name;
    slots.ShowInventoryForAddItem(name, items->GetSpriteWithName(name));
}

// A row without a stack is hidden whatever the filter says. The filter sees only the stack, so any
// dependence on the tab has to be captured by the caller.
PlayerInventoryItemUIHandler* PlayerInventoryUIHandler::ShowRows(const RowFilter& accepts) {
    float height = kListBaseHeight;
    PlayerInventoryItemUIHandler* first = nullptr;
    for (const auto& ref : iniItems) {
        PlayerInventoryItemUIHandler* row = ref.Get();
        if (!row) continue;
        const bool shown = row->mainItem && accepts(*row->mainItem);
        row->Owner().SetActive(shown);
        if (!shown) continue;
        height += kRowSpacing + RowHeight(*row);
        if (!first) first = row;
    }
    if (itemsContainerTrans) itemsContainerTrans->SetHeight(height);
    return first;
}

// Goes through hidden rows as well, so a row selected under another tab or filter loses its
// selected background. `actions` can only take buttons away: the stack's own flags still decide
// when it is true.
void PlayerInventoryUIHandler::SelectAsCurrent(PlayerInventoryItemUIHandler& row, bool actions) {
    selectedItem = &row;
    for (const auto& each : iniItems) {
        if (!each) continue;
        if (each.Get() == &row)
            each->ShowSelected();
        else
            each->UnSelectThisItem();
    }
    if (!row.mainItem) return;
    const InventoryItem& item = *row.mainItem;
    if (CanvasManager* display = CanvasManager::Current()) display->SetSelectedModel(item.Name);
    if (itemNameTxt) itemNameTxt->text = ItemsManager::ShownNameOf(item.Name);
    if (itemIconImg) {
        const ItemsManager* items = ItemsCatalogue();
        itemIconImg->sprite = items ? items->GetSpriteWithName(item.Name) : std::string();
        itemIconImg->Owner().SetActive(true);
    }
    ShowHandSlot(item);
    const bool priced = item.SalePrice > 0;
    if (priced && itemPriceTxt) itemPriceTxt->text = fmt::format("${}", item.SalePrice);
    // A stack worth nothing hides the whole price container, so the text left from the previous
    // selection is not seen.
    if (itemPriceTxtContainerObj) itemPriceTxtContainerObj->SetActive(priced);
    // On tab 0 `actions` is true for boot stacks too, so the IsInventoryItem test is what keeps
    // their drop button disabled.
    SetActionButtons(actions && item.IsInventoryItem, actions && item.CanBeInHand);
}

void PlayerInventoryUIHandler::ShowNoSelection() {
    selectedItem.Reset();
    SetActionButtons(false, false);
    if (CanvasManager* display = CanvasManager::Current()) display->SetSelectedModelStatus(false);
    if (itemNameTxt) itemNameTxt->text.clear();
    if (handSlotTxt) handSlotTxt->text.clear();
    if (itemPriceTxtContainerObj) itemPriceTxtContainerObj->SetActive(false);
    if (itemIconImg) itemIconImg->Owner().SetActive(false);
}

void PlayerInventoryUIHandler::SetActionButtons(bool drop, bool quickSlot) {
    // A button that does nothing looks faded, so the player does not tap it in vain.
    const auto set = [](const engine::Ref<engine::Button>& button, bool enabled) {
        if (!button) return;
        button->interactable = enabled;
        for (engine::Graphic* graphic :
             button->Owner().GetComponentsInChildren<engine::Graphic>(true)) {
            // Only alpha changes, so the graphic keeps its own tint when the button is enabled
            // again.
            graphic->color.a = enabled ? 1.0f : kDisabledButtonAlpha;
        }
    };
    set(dropBtn, drop);
    set(quickSlotBtn, quickSlot);
}

void PlayerInventoryUIHandler::ShowWeights() {
    const PlayerInventory* bag = PlayerLookup::Bag();
    if (!bag) return;
    if (totalWeightTxt) totalWeightTxt->text = fmt::format("{}KG", bag->CurrentWeight());
    if (maxWeightTxt) maxWeightTxt->text = fmt::format("{}KG", bag->MaxWeight());
}

void PlayerInventoryUIHandler::ShowHandSlot(const InventoryItem& item) {
    if (!handSlotTxt) return;
    if (!item.CanBeInHand) {
        handSlotTxt->text.clear();
        return;
    }
    const CanvasManager* display = CanvasManager::Current();
    const InHandInventoryHandlerNew* slots =
        display ? display->inHandInventoryHandler.Get() : nullptr;
    // Stands in for the slot names when there is no display or hand handler; the search then finds
    // nothing and the text says the item is on no slot.
    const std::vector<std::string> none;
    const std::vector<std::string>& names = slots ? slots->slotsItemName : none;
    const auto slot = std::find(names.begin(), names.end(), item.Name);
    // Slots are counted from 1 for the player: a name at index 0 reads "On hand slot 1".
    handSlotTxt->text = slot == names.end()
                            ? "Not on a hand slot"
                            : fmt::format("On hand slot {}", slot - names.begin() + 1);
}

// Leaves selectedItem alone, so callers have to reset or replace the selection afterwards, as
// opening and closing both do.
void PlayerInventoryUIHandler::DestroyRows() {
    for (const auto& row : iniItems) {
        if (!row) continue;
        row->Owner().SetActive(false);
        GetEngine().Destroy(row->Owner());
    }
    iniItems.clear();
}

std::string PlayerInventoryUIHandler::TypeSprite(ItemType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A type with no icon gives an empty sprite name instead of reading past the array.
    return index < itemsTypeSP.size() ? itemsTypeSP[index] : std::string();
}

}  // namespace game
