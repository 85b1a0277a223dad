#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ComputerThiefToolItemUIHandler;
class ToolItemDataScriptable;

// The computer's tool shop: one row per tool of the catalogue with its price, the chosen tool's
// preview, name, price and a status line, and a buy button that puts one unit straight into the
// bag for coins. A tool the player may own once shows "Sold Out" while the bag holds it; a tool
// above the player's level shows the level it needs. Rows exist only while the shop is open.
// The shop is the handler's own object.
class ComputerThiefToolPanelHandler : public engine::Component {
public:
    static constexpr float kListBaseHeight = 10.0f;
    static constexpr float kRowSpacing = 17.0f;

    // A row: its root carries a ComputerThiefToolItemUIHandler.
    engine::Template pawnShopItemUITemplate;
    engine::Ref<engine::Button> buyNowBtn;
    engine::Ref<engine::Text> itemNameTxt;
    engine::Ref<engine::Text> itemPriceTxt;
    engine::Ref<engine::Text> itemStatusTxt;
    engine::Ref<engine::Text> totalCoinsTxt;
    // The chosen tool's icon, beside or instead of the inspection view's picture.
    engine::Ref<engine::Image> itemIconImg;
    // The scrolling list's content; its height follows the rows.
    engine::Ref<engine::RectTransform> itemsContainerTrans;
    std::vector<engine::Ref<ComputerThiefToolItemUIHandler>> iniItems;
    engine::Ref<ComputerThiefToolItemUIHandler> selectedItem;

    // Builds a row per tool, selects the first and shows the shop.
    void EnablePlayerInventory();
    // Takes the rows away, hides the shop and its preview and gives the controls back.
    void ClosePlayerInventory();
    // Makes row `num` the selection.
    void ShowSelectedItemDetails(int num);
    // Bound to the buy button: one unit of the chosen tool into the bag, paid for. Nothing
    // happens without enough coins, below the tool's level or while it is sold out; a bag that
    // refuses the unit costs nothing and the status line says why.
    void BuyNow();

private:
    // The buy button and the status line for the chosen tool: sold out, the level it needs,
    // or nothing to say.
    void ApplyAvailability();
    // No tool to choose: empty texts, no preview, nothing to buy.
    void ShowNoSelection();
    void ShowCoins();
};

}  // namespace game
