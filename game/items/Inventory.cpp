/*
 * Keeps the bag's item stacks, one per name, with running totals of weight, count and value. An
 * add passes the limits, then Stack merges it, and the totals move only once that succeeds. An
 * entry's Weight and SalePrice cover its whole quantity. Removal matches the entry object itself,
 * not its name, so callers need the current reference after a merge has replaced an entry.
 */
#include "game/items/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace game {

// The item must not be null. With a limit of 10 and 7 held, 2 more fit but 3 are refused, since 7
// + 3 reaches the limit.
bool Inventory::AddItem(const ItemRef& item) {
    // The count may never reach the limit, while the weight may meet it exactly. In 64 bits, so
    // a huge stack is refused rather than wrapped round to a small count.
    if (std::int64_t{currentCpacity_} + item->Quantity >= maxCapacity_) {
        engine::Log::Info("Inventory is full by item count!");
        return false;
    }
    if (currentWeight_ + item->Weight > maxWeight_) {
        engine::Log::Info("Inventory is too heavy to add this item!");
        return false;
    }
    if (!Stack(item)) return false;
    currentWeight_ += item->Weight;
    currentCpacity_ += item->Quantity;
    totalCash_ += item->SalePrice;
    return true;
}

// Neither limit is consulted and weight and count stay put, but the value still joins the cash
// total.
bool Inventory::AddItemWithoutAddWeight(const ItemRef& item) {
    if (!Stack(item)) return false;
    totalCash_ += item->SalePrice;
    return true;
}

bool Inventory::RemoveItem(const ItemRef& item) {
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end()) {
        engine::Log::Warning("Item not found in inventory.");
        return false;
    }
    items_.erase(found);
    // A boot stack never added to the bag's weight or count, so it takes nothing off them.
    if (item->IsInventoryItem) {
        currentWeight_ -= item->Weight;
        currentCpacity_ -= item->Quantity;
    }
    totalCash_ -= item->SalePrice;
    return true;
}

bool Inventory::RemoveSingleItem(const ItemRef& item) {
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end()) {
        engine::Log::Warning("Item not found in inventory.");
        return false;
    }
    // The last unit takes whatever weight and price the earlier removals left on the stack.
    if (item->Quantity <= 1) {
        items_.erase(found);
        if (item->IsInventoryItem) {
            currentWeight_ -= item->Weight;
            currentCpacity_ -= item->Quantity;
        }
        totalCash_ -= item->SalePrice;
        return true;
    }
    // Whole coins per unit: the remainder stays with the last unit.
    const int unitPrice = item->SalePrice / item->Quantity;
    // Worked out before Quantity drops. Three units worth 100 give up 33, then 33, and the last
    // gives 34, so the total comes off exactly.
    const float unitWeight = item->Weight / static_cast<float>(item->Quantity);
    totalCash_ -= unitPrice;
    if (item->IsInventoryItem) {
        currentWeight_ -= unitWeight;
        currentCpacity_ -= 1;
    }
    // The entry is changed in place, so everyone sharing it sees the smaller stack and
    // OnItemReplaced is not called.
    item->Weight -= unitWeight;
    item->SalePrice -= unitPrice;
    item->Quantity -= 1;
    return true;
}

void Inventory::PrintInventory() const {
    engine::Log::Info("Current Inventory:");
    for (const ItemRef& item : items_) {
        engine::Log::Info("{0} (x{1}) - Weight: {2}", item->Name, item->Quantity, item->Weight);
    }
    engine::Log::Info("Current Weight: {0}/{1}", currentWeight_, maxWeight_);
    engine::Log::Info("Current Capacity: {0}/{1}", currentCpacity_, maxCapacity_);
}

// Stacks already held stay even when they exceed the new limits; the next AddItem is what applies
// them.
void Inventory::SetLimits(int maxCapacity, float maxWeight) {
    maxCapacity_ = maxCapacity;
    maxWeight_ = maxWeight;
}

bool Inventory::Contains(const ItemRef& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
}

bool Inventory::Stack(const ItemRef& item) {
    // Should the list ever hold a name twice, the later stack takes the unit.
    const auto last = std::find_if(items_.rbegin(), items_.rend(),
                                   [&](const ItemRef& held) { return held->Name == item->Name; });
    const auto fits = [](std::int64_t sum) { return sum <= std::numeric_limits<int>::max(); };
    const std::int64_t heldUnits = last == items_.rend() ? 0 : (*last)->Quantity;
    const std::int64_t heldValue = last == items_.rend() ? 0 : (*last)->SalePrice;
    // All three sums are tested before anything changes, so a refusal leaves list and totals
    // untouched.
    if (!fits(heldUnits + item->Quantity) || !fits(heldValue + item->SalePrice) ||
        !fits(std::int64_t{totalCash_} + item->SalePrice)) {
        engine::Log::Warning("Inventory cannot count more of '{}': not added", item->Name);
        return false;
    }
    if (last == items_.rend()) {
        // The first stack of a name is the caller's own object, shared and not copied.
        items_.push_back(item);
        return true;
    }
    // A merge builds a new entry, leaving the old object unaltered for its holders. The two flags
    // come from the held stack, the type from the newcomer.
    const ItemRef previous = *last;
    *last = std::make_shared<InventoryItem>(
        item->Name, previous->Quantity + item->Quantity, previous->Weight + item->Weight,
        previous->SalePrice + item->SalePrice, previous->IsInventoryItem, previous->CanBeInHand,
        item->Type);
    // Called before the caller has updated its totals, so they do not yet include the added units.
    OnItemReplaced(previous, *last);
    return true;
}

}  // namespace game
