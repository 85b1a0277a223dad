#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/ItemDataScriptable.h"
#include "game/items/ToolItemDataScriptable.h"

namespace game {

// Reads the item catalogue file: {"loot": [...], "tools": [...]}, one record per item name.
// Loot records hold name, type ("loot", "tool" or "key"), salePrice, weight, isInventoryItem and
// canBeInHand; tool records hold name, itemBuyLvlNum, buyPrice, weight, isInventoryItem,
// canBeInHand and isSingleItemOnInventoryOnly. Every field is required, numbers may not be
// negative and a name may appear once across both lists. Models and icons are not in the file:
// the content attaches them. A broken file is refused whole, with a message naming the file
// and the record, so a typo never ships a half-filled catalogue.
class ItemCatalogueReader {
public:
    struct Result {
        std::vector<std::shared_ptr<ItemDataScriptable>> items;
        std::vector<std::shared_ptr<ToolItemDataScriptable>> tools;
        // Empty when the file was read.
        std::string problem;

        [[nodiscard]] bool Ok() const { return problem.empty(); }
    };

    [[nodiscard]] static Result ReadFile(const std::string& path);
    // `fileName` only names the file in the problem.
    [[nodiscard]] static Result Parse(std::string_view text, const std::string& fileName);
};

}  // namespace game
