#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/frame/InventoryItem.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class PawnShopItemUIHandler;

// The pawn shop's sell screen: a row per stack of the player's inventory, a preview of the
// chosen one, and a sell button that sells one unit a press. Nothing is chosen for the player:
// the screen opens without a selection and the sell button sells only once a row is tapped.
// Each sale pays at once, says what was sold for how much, and sends a burst of coins into the
// screen's own counter, which catches up when the last coin lands.
class PawnShopUIHandler : public engine::Component {
public:
    // Spacing the list adds per row, and the list's height with no rows.
    static constexpr float kRowSpacing = 17.0f;
    static constexpr float kListBaseHeight = 10.0f;

    engine::Template pawnShopItemUITemplate;
    engine::Ref<engine::RectTransform> sellBtnRect;
    engine::Ref<engine::Button> sellBtn;
    engine::Ref<engine::Text> itemNameTxt;
    engine::Ref<engine::Text> itemPriceTxt;
    // The selected stack's item icon beside (or, without a camera picture, in place of) the
    // preview; hidden when nothing is selected.
    engine::Ref<engine::Image> itemIconImg;
    engine::Ref<engine::Text> saleBtnTxt;
    // The last sale of this visit, "Sold TV for $180"; empty before the first.
    engine::Ref<engine::Text> saleStatusTxt;
    engine::Ref<engine::Text> totalCoinsTxt;
    engine::Ref<engine::RectTransform> itemsContainerTrans;
    engine::Ref<engine::SceneObject> coinsPos;
    std::string inventorySlotBtnSelectionSP;
    std::string inventorySlotBtnUnSelectionSP;
    std::vector<engine::Ref<PawnShopItemUIHandler>> iniItems;
    engine::Ref<PawnShopItemUIHandler> selectedItem;
    bool isSaleAnything = false;

    // What one unit of a stack sells for: the stack's price shared by its units, rounded
    // down, and 0 for an empty stack.
    [[nodiscard]] static int UnitPrice(const InventoryItem& item);

    // Builds the rows for these stacks and shows the screen.
    void EnablePlayerInventory(const std::vector<std::shared_ptr<InventoryItem>>& items);
    void ShowSelectedItemDetails(int num);
    // Bound to the sell button.
    void SellSelectedItem();
    // Bound to the back button.
    void ClosePlayerInventory();

    // Texts of the screen while no row is chosen: with rows to choose from, and with none.
    static constexpr const char* ChooseText = "Tap an item to sell it";
    static constexpr const char* ChooseButtonText = "Choose";

private:
    // No row is the selection: the screen asks for a choice, or says there is nothing to sell.
    void ShowNoSelection();
    void ShowUnitPrice(const PawnShopItemUIHandler& row);
    // The item's icon, hidden for an empty name.
    void ShowIcon(const std::string& name);
    // Pays `price` into the saved coins at once; the screen's counter follows when the burst of
    // coins from the sell button lands on it.
    void Credit(int price);
    void DestroyRows();
};

}  // namespace game
