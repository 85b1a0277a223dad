#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/items/ItemDataScriptable.h"
#include "game/items/ToolItemDataScriptable.h"

namespace game {

// Reads the item catalogue file: {"loot": [...], "tools": [...]}, one record per item name.
// Loot records hold name, type ("loot", "tool" or "key"), salePrice, weight, isInventoryItem and
// canBeInHand; tool records hold name, itemBuyLvlNum, buyPrice, weight, isInventoryItem,
// canBeInHand and isSingleItemOnInventoryOnly. Every field is required, numbers may not be
// negative and a name may appear once across both lists. Models and icons are not in the file:
// the content attaches them. A broken file is refused whole, with a message naming the file, the
// line and the record, so a typo never ships a half-filled catalogue.
class ItemCatalogueReader {
public:
    // What the file lists.
    struct Catalogue {
        std::vector<std::shared_ptr<ItemDataScriptable>> items;
        std::vector<std::shared_ptr<ToolItemDataScriptable>> tools;
    };

    // The largest catalogue file read.
    static constexpr std::size_t MaxFileBytes = 4u << 20;

    [[nodiscard]] static engine::Result<Catalogue> ReadFile(const std::string& path);
    // `fileName` only names the file in the message.
    [[nodiscard]] static engine::Result<Catalogue> Parse(std::string_view text,
                                                         const std::string& fileName);
};

}  // namespace game
