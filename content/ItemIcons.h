#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/HouseItemType.h"

#include "engine/core/TypeRegistry.h"

namespace content {

// Item icons are square pictures of this many pixels a side.
inline constexpr int kItemIconSize = 64;

// The icon's sprite name in the atlas: "item_<item name>".
[[nodiscard]] std::string ItemIconName(game::HouseItemType type);

// The item's icon as RGBA rows from the top: its silhouette in the item's colours with a dark
// outline, on a transparent ground. Empty for a value outside the item list.
[[nodiscard]] std::vector<std::uint8_t> DrawItemIcon(game::HouseItemType type);

// Every item's icon under ItemIconName: the sprite generator "ItemIcons".
[[nodiscard]] std::vector<engine::GeneratedSprite> DrawItemIcons();

}  // namespace content
