#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The hand quick slots on the display: a strip of slots, each holding one item name the player
// may hold. Opened in choose mode (tapping a slot chooses its item; closing puts it in the
// hand) or in assign mode (tapping a slot places the item the inventory screen is assigning).
// Showing and hiding the strip shows and hides this component's object.
class InHandInventoryHandlerNew : public engine::Component {
public:
    // Per visible slot: its frame, the frame's sprites when chosen and when not, its item
    // icon and its button.
    std::vector<engine::Ref<engine::Image>> slotsSelectionImg;
    std::vector<std::string> slotsSelectionSP;
    std::vector<std::string> slotsUnSelectionSP;
    std::vector<engine::Ref<engine::Image>> slotsItemImg;
    std::vector<engine::Ref<engine::Button>> slotsBtn;
    // The item name in each slot, empty for a free one, and its icon's sprite; one entry per
    // slot at least, set in the scene.
    std::vector<std::string> slotsItemName;
    std::vector<std::string> slotsItemSP;
    // The item chosen on the strip.
    std::string selectedSlotItemName;
    // The item waiting to be placed in assign mode.
    std::string newItemName;
    std::string newItemSprite;
    // The line over the slots saying what a tap does now.
    engine::Ref<engine::Text> captionTxt;
    // Run with the item's name and its slot's index once an item is placed in a slot.
    engine::Notice<const std::string&, int> onItemPlaced;

    static constexpr const char* ChooseCaption = "Tap a slot to hold it, then CLOSE";

    // Opens in choose mode.
    void ShowInventory();
    // Opens in assign mode for `itemName`.
    void ShowInventoryForAddItem(const std::string& itemName, const std::string& itemSprite);
    // Closes and puts the chosen item into the hand (an empty choice leaves the hand empty).
    void HideInventory();
    // Chooses the item in slot `index`; an empty slot is ignored. The strip stays open.
    void SelectHandItem(int index);
    // Puts the name into the first free slot; with none free it logs and changes nothing.
    void AddItemToThisInventory(const std::string& itemName, const std::string& itemSprite);
    // Puts the waiting item into slot `index`, saves the slots and closes.
    void AddItemToThisInventory(int index);
    // Frees the first slot holding the name, without saving.
    void RemoveItemFromThisInventory(const std::string& itemName);
    void RemoveItemOnInventory(const std::string& itemName);
    // Assign-mode tap: places the waiting item at `index` (swapping when it already sits in
    // another slot), saves the slots and closes. The list never holds more names than there are
    // slots: a short list grows by inserting, a full one replaces in place.
    void ReplaceItemOnSlot(int index);

private:
    // The slots on the strip (its buttons; the names' list where the scene gives none).
    [[nodiscard]] std::size_t SlotCount() const;
    // Opens over every other screen with every slot button calling `onTap` with its index.
    void Open(void (InHandInventoryHandlerNew::*onTap)(int), const std::string& caption);
    // Saves the slots, tells who listens where the item went, and closes.
    void Placed(const std::string& itemName, int index);
    void SwapItems(int indexA, int indexB);
    void UpdateSlotsUI(int selectedIndex, bool showHighlight);
    [[nodiscard]] int IndexOf(const std::string& itemName) const;
    void SaveSlots() const;
};

}  // namespace game
