// The item catalogue: refused whole with a message, or every record is one of a kind with
// prices and weights that are not negative.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/items/ItemCatalogueReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = game::ItemCatalogueReader::Parse(text, "items.json");
    if (!read) {
        fuzz::Require(read.Error().starts_with("items.json"), "a refusal names the file");
        return 0;
    }
    std::set<game::HouseItemType> names;
    for (const auto& item : read->items) {
        fuzz::Require(item->salePrice >= 0 && item->weight >= 0.0f, "loot is priced and weighed");
        fuzz::Require(names.insert(item->houseItemType).second, "one record per item name");
    }
    for (const auto& tool : read->tools) {
        fuzz::Require(tool->buyPrice >= 0 && tool->weight >= 0.0f && tool->itemBuyLvlNum >= 0,
                      "tools are priced and weighed");
        fuzz::Require(names.insert(tool->houseItemType).second, "one record per item name");
        // What a tool turns into in the bag.
        fuzz::Require(tool->ToInventoryItem()->SalePrice >= 0, "a tool's sale price is whole");
    }
    return 0;
}
