#pragma once

namespace game {

// Which stacks the inventory screen lists. The tab buttons are numbered differently: tab 0 is
// carBag, tab 1 bag and tab 2 car.
enum class InventoryUIType { carBag = 0, car = 1, bag = 2 };

}  // namespace game
