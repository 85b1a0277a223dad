#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/InventoryItem.h"

namespace game {

class PawnShopUIHandler;

// One row of the pawn shop's sell screen: a stack's name, unit count and whole price on a
// background that shows whether the row is selected. Made from the screen's row template each
// time the screen opens.
class PawnShopItemUIHandler : public engine::Component {
public:
    // The row's index in the screen's list of rows.
    int itemNum = 0;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::Text> priceTxt;
    // Left as the template has it.
    engine::Ref<engine::Image> typeImg;
    engine::Ref<engine::Image> slotImg;
    // The player's stack that the row shows.
    std::shared_ptr<InventoryItem> mainItem;
    // The screen that made the row; set by it.
    engine::Ref<PawnShopUIHandler> screen;

    // Shows the stack: name, "<quantity>X" and "$<price of the whole stack>".
    void SetValues(std::shared_ptr<InventoryItem> item);
    // The row's tap: it becomes the screen's selection.
    void SelectThisItem();
    // Selected and unselected backgrounds, from the screen's faces.
    void ShowSelected();
    void UnSelectThisItem();
};

}  // namespace game
