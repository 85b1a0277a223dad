/*
 * Fills the card's texts and icon from an item record, skipping any widget that is not set.
 */
#include "game/items/ItemDetailsCanvasHandler.h"

#include <cstddef>

#include <fmt/format.h>

#include "game/items/HouseItemType.h"
#include "game/items/ItemDataScriptable.h"

namespace game {

void ItemDetailsCanvasHandler::SetDetails(const std::string& name, const std::string& weight,
                                          const std::string& price, const std::string& itemTypeSP) {
    if (nameTxt) nameTxt->text = name;
    if (weightTxt) weightTxt->text = weight + " KG";
    if (priceTxt) priceTxt->text = "$" + price;
    if (typeImg) typeImg->sprite = itemTypeSP;
}

void ItemDetailsCanvasHandler::SetDetailsOf(const ItemDataScriptable& data,
                                            const std::vector<std::string>& typeSprites) {
    // The type's number is the index into the sprites, so their order has to follow ItemType.
    const auto typeIndex = static_cast<std::size_t>(data.type);
    // A weight of 1.5 and a price of 250 end up as "1.5 KG" and "$250".
    SetDetails(data.ShownName(), fmt::format("{}", data.weight), fmt::format("{}", data.salePrice),
               typeIndex < typeSprites.size() ? typeSprites[typeIndex] : std::string());
}

}  // namespace game
