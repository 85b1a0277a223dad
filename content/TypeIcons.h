#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/ItemType.h"

#include "engine/core/TypeRegistry.h"

namespace content {

// Item-type icons are square pictures of this many pixels a side.
inline constexpr int kTypeIconSize = 64;

// The type icon's sprite name in the atlas: "type_loot", "type_tool", "type_key"; empty for a
// value outside ItemType.
[[nodiscard]] std::string TypeIconName(game::ItemType type);
// The three names indexed by ItemType value, as the item cards look them up.
[[nodiscard]] std::vector<std::string> TypeIconNames();

// The type's badge as RGBA rows from the top: a coloured disc with a dark rim and a white sign
// (a gem for loot, a wrench for tools, a key for keys) on a transparent ground. Empty for a value
// outside ItemType.
[[nodiscard]] std::vector<std::uint8_t> DrawTypeIcon(game::ItemType type);

// The three badges under TypeIconName: the sprite generator "TypeIcons".
[[nodiscard]] std::vector<engine::GeneratedSprite> DrawTypeIcons();

}  // namespace content
