/*
 * Runs the strip of hand slots and keeps it in step with the player's bag and the saved game.
 * Opening wires every slot button to one handler: a tap either chooses the slot's item and leaves
 * the strip open, or places the waiting item, saves, closes and notifies listeners. Names and
 * sprites sit in two lists matched by index, so code that moves one entry must move the other. The
 * chosen item is remembered by name rather than index, and closing hands that name to the bag.
 */
#include "game/items/InHandInventoryHandlerNew.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/StorageManager.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

const glm::vec4 kChosenIcon(1.0f, 1.0f, 1.0f, 1.0f);
const glm::vec4 kSilhouetteIcon(0.0f, 0.0f, 0.0f, 1.0f);
// Zero alpha makes a free slot's image transparent as well as spriteless.
const glm::vec4 kNoIcon(1.0f, 1.0f, 1.0f, 0.0f);

// The scene's lists may differ in length, so a missing entry comes back as null. The pointer
// refers into the list and is good only until that list changes.
template <class T>
const T* At(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

// The icon of the chosen hand item on the use-tool button.
void ShowSelectedTool(const std::string& sprite) {
    CanvasManager* display = CanvasManager::Current();
    if (display && display->selectedToolImg) display->selectedToolImg->sprite = sprite;
}

}  // namespace

void InHandInventoryHandlerNew::ShowInventory() {
    Open(&InHandInventoryHandlerNew::SelectHandItem, ChooseCaption);
}

void InHandInventoryHandlerNew::ShowInventoryForAddItem(const std::string& itemName,
                                                        const std::string& itemSprite) {
    // The tap that places the item arrives later and carries only a slot index, so name and sprite
    // wait in these members.
    newItemName = itemName;
    newItemSprite = itemSprite;
    Open(&InHandInventoryHandlerNew::ReplaceItemOnSlot,
         fmt::format("Tap the slot for {}", ItemsManager::ShownNameOf(itemName)));
}

void InHandInventoryHandlerNew::Open(void (InHandInventoryHandlerNew::*onTap)(int),
                                     const std::string& caption) {
    if (captionTxt) captionTxt->text = caption;
    // Starting from the bag's held item means that closing without a tap hands back the same item.
    // Without a bag the strip's earlier choice stays.
    if (const PlayerInventory* bag = PlayerLookup::Bag()) {
        selectedSlotItemName = bag->selectedHandItemName;
    }
    UpdateSlotsUI(IndexOf(selectedSlotItemName), true);
    const engine::Ref<InHandInventoryHandlerNew> self(this);
    for (std::size_t i = 0; i < slotsBtn.size(); ++i) {
        if (!slotsBtn[i]) continue;
        // The buttons serve both modes. Without clearing, a slot opened first to choose and then
        // to assign would run both handlers on one tap.
        slotsBtn[i]->onClick.RemoveAllListeners();
        // The listener holds a Ref and tests it before the call, so a tap after the component is
        // gone does nothing. The index is captured by value because the loop goes on changing i.
        slotsBtn[i]->onClick.AddListener([self, onTap, index = static_cast<int>(i)] {
            if (self) (self.Get()->*onTap)(index);
        });
    }
    // Opened from the inventory screen too: drawn, and tapped, in front of it.
    Owner().GetTransform().SetAsLastSibling();
    Owner().SetActive(true);
}

void InHandInventoryHandlerNew::HideInventory() {
    // An item that sits in no slot, or has no sprite entry, leaves the tool button's icon as it
    // was; the bag is still given the name below.
    const int index = IndexOf(selectedSlotItemName);
    if (!selectedSlotItemName.empty() && index >= 0) {
        if (const std::string* sprite = At(slotsItemSP, static_cast<std::size_t>(index))) {
            ShowSelectedTool(*sprite);
        }
    }
    if (PlayerInventory* bag = PlayerLookup::Bag()) {
        bag->ShowItemInHand(selectedSlotItemName);
    } else {
        engine::Log::Warning("No player inventory: the chosen hand item is not taken");
    }
    Owner().SetActive(false);
}

void InHandInventoryHandlerNew::SelectHandItem(int index) {
    // Also reached with a stored preference, so any number may arrive.
    if (index < 0) return;
    const std::string* name = At(slotsItemName, static_cast<std::size_t>(index));
    if (!name || name->empty()) return;
    selectedSlotItemName = *name;
    if (PlayerInventory* bag = PlayerLookup::Bag()) bag->AddHandItem(selectedSlotItemName);
    const std::string* sprite = At(slotsItemSP, static_cast<std::size_t>(index));
    // A slot without a sprite entry clears the button's icon, so the former item's icon does not
    // linger beside the new choice.
    ShowSelectedTool(sprite ? *sprite : std::string());
    UpdateSlotsUI(index, true);
}

void InHandInventoryHandlerNew::AddItemToThisInventory(const std::string& itemName,
                                                       const std::string& itemSprite) {
    // Remembered even when no slot is filled below, so the overload taking an index can still
    // place this item.
    newItemName = itemName;
    newItemSprite = itemSprite;
    // A slot may already show it (a slot placed by hand, then joining the hand list): one slot
    // per item.
    if (IndexOf(itemName) >= 0) return;
    const auto free = std::find(slotsItemName.begin(), slotsItemName.end(), std::string());
    if (free == slotsItemName.end()) {
        engine::Log::Warning("No valid or empty slot found to add item: {}", itemName);
        return;
    }
    const auto index = static_cast<std::size_t>(free - slotsItemName.begin());
    // The sprite list may be shorter than the names. It is grown to match before the indexed
    // write, and max keeps it from ever shrinking.
    slotsItemSP.resize(std::max(slotsItemSP.size(), slotsItemName.size()));
    *free = itemName;
    slotsItemSP[index] = itemSprite;
}

void InHandInventoryHandlerNew::AddItemToThisInventory(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= slotsItemName.size()) {
        engine::Log::Warning("Invalid index for AddItemToThisInventory");
        return;
    }
    slotsItemSP.resize(std::max(slotsItemSP.size(), slotsItemName.size()));
    slotsItemName[static_cast<std::size_t>(index)] = newItemName;
    slotsItemSP[static_cast<std::size_t>(index)] = newItemSprite;
    // Must come before Placed, which closes the strip and so puts selectedSlotItemName into the
    // hand.
    selectedSlotItemName = newItemName;
    if (PlayerInventory* bag = PlayerLookup::Bag()) bag->AddHandItem(newItemName);
    Placed(newItemName, index);
}

void InHandInventoryHandlerNew::RemoveItemFromThisInventory(const std::string& itemName) {
    const int index = IndexOf(itemName);
    if (index < 0) {
        engine::Log::Warning("Item not found in any slot: {}", itemName);
        return;
    }
    // Cleared, not erased, so the items in later slots keep their indices.
    slotsItemName[static_cast<std::size_t>(index)].clear();
    if (static_cast<std::size_t>(index) < slotsItemSP.size()) {
        slotsItemSP[static_cast<std::size_t>(index)].clear();
    }
}

void InHandInventoryHandlerNew::RemoveItemOnInventory(const std::string& itemName) {
    RemoveItemFromThisInventory(itemName);
}

void InHandInventoryHandlerNew::ReplaceItemOnSlot(int index) {
    if (index < 0) {
        engine::Log::Warning("Invalid index for ReplaceItemOnSlot");
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    slotsItemSP.resize(std::max(slotsItemSP.size(), slotsItemName.size()));
    // Looked up first so that an item already on the strip is moved and not entered twice.
    const int already = IndexOf(newItemName);
    if (already >= 0) {
        // Tapping the item's own slot swaps it with itself, and a tap beyond the names list moves
        // nothing; both still save and close.
        SwapItems(already, index);
    } else if (slotsItemName.size() < SlotCount()) {
        // A short list grows: the item goes in at the tapped slot and the later ones move on.
        const std::size_t position = std::min(at, slotsItemName.size());
        // With four buttons and two names, a tap on slot 3 inserts at min(3, 2) = 2, leaving no
        // gap, while a tap on slot 0 pushes both names one slot along.
        slotsItemName.insert(slotsItemName.begin() + static_cast<std::ptrdiff_t>(position),
                             newItemName);
        slotsItemSP.insert(slotsItemSP.begin() + static_cast<std::ptrdiff_t>(position),
                           newItemSprite);
    } else if (at < slotsItemName.size()) {
        slotsItemName[at] = newItemName;
        slotsItemSP[at] = newItemSprite;
    } else {
        engine::Log::Warning("Invalid index for ReplaceItemOnSlot");
        return;
    }
    if (PlayerInventory* bag = PlayerLookup::Bag()) bag->AddHandItemJustHere(newItemName);
    // The index is looked up again because an insert may land before the tapped slot: in the
    // four-button case listeners get 2, not 3.
    Placed(newItemName, IndexOf(newItemName));
}

std::size_t InHandInventoryHandlerNew::SlotCount() const {
    return slotsBtn.empty() ? slotsItemName.size() : slotsBtn.size();
}

// Listeners run last, when the slots are saved and the strip is closed. One that reopens the strip
// would otherwise have it closed again by HideInventory.
void InHandInventoryHandlerNew::Placed(const std::string& itemName, int index) {
    SaveSlots();
    HideInventory();
    // A copy: a listener may start another assignment.
    const std::string name = itemName;
    onItemPlaced.Invoke(name, index);
}

void InHandInventoryHandlerNew::SwapItems(int indexA, int indexB) {
    const auto a = static_cast<std::size_t>(indexA);
    const auto b = static_cast<std::size_t>(indexB);
    // Only the names are checked here; the caller must already have made the sprite list at least
    // as long.
    if (a >= slotsItemName.size() || b >= slotsItemName.size()) return;
    std::swap(slotsItemName[a], slotsItemName[b]);
    std::swap(slotsItemSP[a], slotsItemSP[b]);
}

void InHandInventoryHandlerNew::UpdateSlotsUI(int selectedIndex, bool showHighlight) {
    for (std::size_t i = 0; i < slotsSelectionImg.size(); ++i) {
        // A selectedIndex of -1 matches no slot, so every frame is drawn unchosen and every icon
        // as a silhouette.
        const bool chosen = static_cast<int>(i) == selectedIndex;
        if (slotsSelectionImg[i]) {
            const std::string* frame = At(chosen ? slotsSelectionSP : slotsUnSelectionSP, i);
            slotsSelectionImg[i]->sprite = frame ? *frame : std::string();
        }
        if (i >= slotsItemImg.size() || !slotsItemImg[i]) continue;
        engine::Image& icon = *slotsItemImg[i];
        const std::string* name = At(slotsItemName, i);
        const std::string* sprite = At(slotsItemSP, i);
        // A named slot with no sprite is drawn as free too, though its name still occupies it.
        if (!name || name->empty() || !sprite || sprite->empty()) {
            icon.sprite.clear();
            icon.color = kNoIcon;
            continue;
        }
        icon.sprite = *sprite;
        // Items not chosen show as black silhouettes.
        icon.color = showHighlight && chosen ? kChosenIcon : kSilhouetteIcon;
    }
}

int InHandInventoryHandlerNew::IndexOf(const std::string& itemName) const {
    // Free slots hold empty names, so searching for one would report a free slot as a match.
    if (itemName.empty()) return -1;
    const auto found = std::find(slotsItemName.begin(), slotsItemName.end(), itemName);
    return found == slotsItemName.end() ? -1 : static_cast<int>(found - slotsItemName.begin());
}

void InHandInventoryHandlerNew::SaveSlots() const {
    StorageManager* storage = PlayerLookup::Storage();
    if (!storage) {
        engine::Log::Warning("No storage manager: the hand slots are not saved");
        return;
    }
    // Names alone are handed over, in slot order with free slots as empty strings; the sprites are
    // not.
    storage->SetHandInventoryItemsData(slotsItemName);
}

}  // namespace game
