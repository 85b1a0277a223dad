#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/InventoryItem.h"

namespace game {

class PlayerInventoryUIHandler;

// One row of the inventory screen: a stack's name, unit count, total weight and type icon on a
// background that shows whether the row is selected. Made from the screen's row template each
// time the screen opens.
class PlayerInventoryItemUIHandler : public engine::Component {
public:
    // The row's index in the screen's list of rows.
    int itemNum = 0;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::Text> weightTxt;
    // The stack's value, "$<price>"; empty for a stack worth nothing.
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Image> typeImg;
    // The row's background.
    engine::Ref<engine::Image> slotImg;
    // The stack shown.
    std::shared_ptr<InventoryItem> mainItem;
    // The screen that made the row; set by it.
    engine::Ref<PlayerInventoryUIHandler> screen;

    // Shows the stack: name, "<quantity>X", "<weight>KG", its value and the type icon.
    void SetValues(std::shared_ptr<InventoryItem> item, const std::string& itemTypeSP);
    // The row's tap: it becomes the screen's selection.
    void SelectThisItem();
    // Selected and unselected backgrounds, from the screen's faces.
    void ShowSelected();
    void UnSelectThisItem();
};

}  // namespace game
