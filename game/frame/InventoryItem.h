#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/frame/ItemType.h"

namespace game {

class JsonFields;

// One stack the player owns: every unit of one item name, in the bag or in the car's boot.
// Stacks are shared objects (held by std::shared_ptr): the bag and the saved game hold the very
// same records, and the bag tells records apart by identity, not by value.
class InventoryItem {
public:
    InventoryItem(std::string name, int quantity, float weight, int salePrice, bool isInventoryItem,
                  bool canBeInHand, ItemType type);

    std::string Name;      // the item name, e.g. "TV"
    int Quantity;          // units in the stack
    float Weight;          // kg, all units together
    int SalePrice;         // coins, all units together
    bool IsInventoryItem;  // true: in the bag; false: in the car's boot
    bool CanBeInHand;      // may go into a hand slot
    ItemType Type;

    // The saved form: an object with the fields above as keys, in that order.
    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // Missing keys read as zero, false or empty; a wrong value (a negative count, weight or price
    // among them) is a problem in `fields`.
    [[nodiscard]] static InventoryItem FromJson(JsonFields& fields);
};

}  // namespace game
