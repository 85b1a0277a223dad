#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/InventoryItem.h"
#include "game/items/InventoryUIType.h"

namespace game {

class PlayerInventoryItemUIHandler;

// The full-screen inventory: one row per stack the player owns, in the bag and in the car's
// boot. Tabs choose the source (tab 0 both, tab 1 the bag, tab 2 the boot), filter buttons the
// item type (0 all, 1 loot, 2 tools, 3 keys). The selected stack's name and value sit beside
// the inspection view of its model. A bag stack can be dropped into the world one unit at a
// time; a holdable stack can be assigned to a hand quick slot. Rows exist only while the screen
// is open. The screen is the handler's own object.
class PlayerInventoryUIHandler : public engine::Component {
public:
    static constexpr float kListBaseHeight = 10.0f;
    static constexpr float kRowSpacing = 17.0f;

    InventoryUIType inventoryType = InventoryUIType::carBag;
    // A row: its root carries a PlayerInventoryItemUIHandler.
    engine::Template playerItemUITemplate;
    engine::Ref<engine::Text> totalWeightTxt;
    engine::Ref<engine::Text> maxWeightTxt;
    engine::Ref<engine::Text> itemPriceTxt;
    engine::Ref<engine::SceneObject> itemPriceTxtContainerObj;
    engine::Ref<engine::Text> itemNameTxt;
    // The selected stack's item icon, shown large beside the inspection view; hidden without a
    // selection.
    engine::Ref<engine::Image> itemIconImg;
    engine::Ref<engine::Button> dropBtn;
    engine::Ref<engine::Button> quickSlotBtn;
    // Which hand slot the selected stack sits on, so the player sees where an assignment went;
    // empty for a stack that cannot be held.
    engine::Ref<engine::Text> handSlotTxt;
    // The scrolling list's content; its height follows the visible rows.
    engine::Ref<engine::RectTransform> itemsContainerTrans;
    // Filter buttons: all, loot, tool, key.
    std::array<engine::Ref<engine::Image>, 4> inventoryItemsBtnImg;
    std::array<engine::Ref<engine::Text>, 4> inventoryItemsBtnTxt;
    // Tab buttons, numbered as the tabs.
    std::array<engine::Ref<engine::Image>, 3> inventorySelectionBtnsImg;
    std::array<engine::Ref<engine::Text>, 3> inventorySelectionBtnsTxt;
    // Sprite names of the button faces and row backgrounds, chosen and not chosen.
    std::string inventoryItemBtnSelectionSP;
    std::string inventoryItemBtnUnSelectionSP;
    std::string inventorySelectionBtnSelectionSP;
    std::string inventorySelectionBtnUnSelectionSP;
    std::string inventorySlotBtnSelectionSP;
    std::string inventorySlotBtnUnSelectionSP;
    // Type icons, indexed by ItemType.
    std::array<std::string, 3> itemsTypeSP;
    // The rows, in stack order.
    std::vector<engine::Ref<PlayerInventoryItemUIHandler>> iniItems;
    engine::Ref<PlayerInventoryItemUIHandler> selectedItem;

    // Opens the screen on tab 0 and filter 0 with one row per stack.
    void EnablePlayerInventory(const std::vector<std::shared_ptr<InventoryItem>>& items);
    void ClosePlayerInventory();
    // Tab buttons 0 to 2; then filter 0.
    void InventorySelectionBtnPressed(int num);
    // Filter buttons 0 to 3, within the current tab.
    void InventoryItemBtnPressed(int num);
    void CarBagBtnPressed();
    void BagBtnPressed();
    void CarBtnPressed();
    void AllItemBtnPressed();
    void LootItemBtnPressed();
    void ToolItemBtnPressed();
    void KeyItemBtnPressed();
    // Makes row `num` the selection.
    void ShowSelectedItemDetails(int num);
    // Drops one unit of the selected bag stack at the bag's drop point; the last unit takes the
    // row away and returns to tab 0.
    void DropSelectedItem();
    // Opens the hand quick slots to assign the selected stack.
    void QuickSlotBtnPressed();

private:
    using RowFilter = std::function<bool(const InventoryItem&)>;

    // Shows the rows the filter accepts, hides the rest and sizes the list; returns the first
    // shown row, or null.
    PlayerInventoryItemUIHandler* ShowRows(const RowFilter& accepts);
    // The row becomes current: preview, name, price and, with `actions`, the two action buttons
    // by the stack's own flags (both disabled otherwise).
    void SelectAsCurrent(PlayerInventoryItemUIHandler& row, bool actions);
    // Nothing to select: no preview, no name, no price, no actions.
    void ShowNoSelection();
    void ShowTypeRows(ItemType type);
    void SetActionButtons(bool drop, bool quickSlot);
    void ShowWeights();
    // The hand-slot line for the stack.
    void ShowHandSlot(const InventoryItem& item);
    void DestroyRows();
    [[nodiscard]] std::string TypeSprite(ItemType type) const;

    // Listening to the hand slots for the assignments started here.
    bool listensToHandSlots_ = false;
};

}  // namespace game
