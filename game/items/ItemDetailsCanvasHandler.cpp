#include "game/items/ItemDetailsCanvasHandler.h"

namespace game {

void ItemDetailsCanvasHandler::SetDetails(const std::string& name, const std::string& weight,
                                          const std::string& price, const std::string& itemTypeSP) {
    if (nameTxt) nameTxt->text = name;
    if (weightTxt) weightTxt->text = weight + " KG";
    if (priceTxt) priceTxt->text = "$" + price;
    if (typeImg) typeImg->sprite = itemTypeSP;
}

}  // namespace game
