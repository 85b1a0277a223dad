#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/InventoryItem.h"

namespace game {

// A container of item stacks, one stack per item name, with a unit-count and a weight limit.
// Stacks are told apart by identity: removal and lookups take the very record the container
// holds, never an equal copy. Stacks in the car's boot (IsInventoryItem false) count toward the
// sale value only.
class Inventory : public engine::Component {
public:
    using ItemRef = std::shared_ptr<InventoryItem>;

    [[nodiscard]] const std::vector<ItemRef>& Items() const { return items_; }
    [[nodiscard]] int MaxCapacity() const { return maxCapacity_; }
    [[nodiscard]] float MaxWeight() const { return maxWeight_; }
    // Weight and unit count of the bag's stacks.
    [[nodiscard]] float CurrentWeight() const { return currentWeight_; }
    [[nodiscard]] int CurrentCpacity() const { return currentCpacity_; }
    // Sale value of every stack, the boot's included.
    [[nodiscard]] int TotalCash() const { return totalCash_; }

    // Refused (false, nothing changes) when the count would reach MaxCapacity or the weight
    // would pass MaxWeight. A unit of a name already held merges into that stack, whose record
    // is then replaced by a new one at the same position. Both adds also refuse what would take
    // a stack's count or price, or the total value, past the int range.
    virtual bool AddItem(const ItemRef& item);
    // For the boot's stacks: no limits, only the sale value is added.
    virtual bool AddItemWithoutAddWeight(const ItemRef& item);
    // Removes the whole stack.
    virtual bool RemoveItem(const ItemRef& item);
    // Removes one unit; the last unit removes the stack.
    virtual bool RemoveSingleItem(const ItemRef& item);

    void PrintInventory() const;

protected:
    // Only concrete containers exist.
    Inventory() = default;

    void SetLimits(int maxCapacity, float maxWeight);
    [[nodiscard]] bool Contains(const ItemRef& item) const;
    // A merge replaced `previous` by `merged`; containers that hold stacks elsewhere too
    // follow the swap.
    virtual void OnItemReplaced(const ItemRef& /*previous*/, const ItemRef& /*merged*/) {}

private:
    // False, with nothing changed, when a sum would pass the int range.
    bool Stack(const ItemRef& item);

    std::vector<ItemRef> items_;
    int maxCapacity_ = 0;
    float maxWeight_ = 0.0f;
    float currentWeight_ = 0.0f;
    int currentCpacity_ = 0;
    int totalCash_ = 0;
};

}  // namespace game
