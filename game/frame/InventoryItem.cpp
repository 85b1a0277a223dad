/*
 * Builds a stack record and converts it to and from its saved JSON object. Loading starts from an
 * empty record and overwrites it with the values found under each key. Faults are noted in the
 * caller's JsonFields and a record comes back even then, so the caller has to check Ok() before
 * using it.
 */
#include "game/frame/InventoryItem.h"

#include <utility>

#include "game/frame/JsonFields.h"

namespace game {

InventoryItem::InventoryItem(std::string name, int quantity, float weight, int salePrice,
                             bool isInventoryItem, bool canBeInHand, ItemType type)
    : Name(std::move(name)),
      Quantity(quantity),
      Weight(weight),
      SalePrice(salePrice),
      IsInventoryItem(isInventoryItem),
      CanBeInHand(canBeInHand),
      Type(type) {}

nlohmann::ordered_json InventoryItem::ToJson() const {
    nlohmann::ordered_json json;
    json["Name"] = Name;
    json["Quantity"] = Quantity;
    json["Weight"] = JsonFields::Float(Weight);
    json["SalePrice"] = SalePrice;
    json["IsInventoryItem"] = IsInventoryItem;
    json["CanBeInHand"] = CanBeInHand;
    // The number goes into the save, so renumbering ItemType would change what existing saves
    // mean.
    json["Type"] = static_cast<int>(Type);
    return json;
}

InventoryItem InventoryItem::FromJson(JsonFields& fields) {
    InventoryItem item({}, 0, 0.0f, 0, false, false, ItemType::lootType);
    fields.Read("Name", item.Name);
    // A negative count or price has no meaning, and breaks the unit-price arithmetic.
    fields.ReadNotNegative("Quantity", item.Quantity);
    fields.ReadNotNegative("Weight", item.Weight);
    fields.ReadNotNegative("SalePrice", item.SalePrice);
    fields.Read("IsInventoryItem", item.IsInventoryItem);
    fields.Read("CanBeInHand", item.CanBeInHand);
    // Starting at 0 lets a missing key pass the range check as lootType. A value that is not an
    // integer passes too, but Read has already recorded it as a problem.
    int type = 0;
    fields.Read("Type", type);
    // Anything else would index past the per-type icons and filters.
    if (type < static_cast<int>(ItemType::lootType) || type > static_cast<int>(ItemType::keyType)) {
        fields.Fail("Type", "is not an item type (0, 1 or 2)");
    } else {
        item.Type = static_cast<ItemType>(type);
    }
    return item;
}

}  // namespace game
