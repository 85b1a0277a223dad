#pragma once

namespace game {

// What kind of thing an item is; stored in the saved game as its integer value.
enum class ItemType { lootType = 0, toolType = 1, keyType = 2 };

}  // namespace game
