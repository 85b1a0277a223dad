#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ItemDataScriptable;

// The one floating card that names the item the player aims at, with its weight, price and type
// icon. Whoever shows it places it and shows or hides its object.
class ItemDetailsCanvasHandler : public engine::Component {
public:
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> weightTxt;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Image> typeImg;

    // The weight reads "<weight> KG" and the price "$<price>"; `itemTypeSP` is the icon's sprite.
    void SetDetails(const std::string& name, const std::string& weight, const std::string& price,
                    const std::string& itemTypeSP);
    // The card of one item: its name, unit weight, sale price and the icon of its type among
    // `typeSprites` (none when the list is short).
    void SetDetailsOf(const ItemDataScriptable& data, const std::vector<std::string>& typeSprites);
};

}  // namespace game
