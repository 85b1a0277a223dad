#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/InventoryItem.h"
#include "game/items/ToolItemDataScriptable.h"

namespace game {

class ComputerThiefToolPanelHandler;

// One row of the tool shop's list: a tool's name and price. Made from the shop's row template
// each time the shop opens.
class ComputerThiefToolItemUIHandler : public engine::Component {
public:
    // The row's index in the shop's list of rows.
    int itemNum = 0;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> priceTxt;
    // One unit of the tool as the bag would hold it, priced at what the shop asks.
    std::shared_ptr<InventoryItem> mainItem;
    std::shared_ptr<ToolItemDataScriptable> toolItem;
    // The shop that made the row; set by it.
    engine::Ref<ComputerThiefToolPanelHandler> shop;

    // Shows `itemName` and "$<buy price>".
    void SetValues(const std::string& itemName, std::shared_ptr<InventoryItem> item,
                   std::shared_ptr<ToolItemDataScriptable> toolItemData);
    // The row's tap: it becomes the shop's selection.
    void SelectThisItem();
};

}  // namespace game
