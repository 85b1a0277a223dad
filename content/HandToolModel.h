#pragma once

#include "engine/core/Template.h"
#include "game/items/HouseItemType.h"

namespace content {

// The model of an item as it is held in the hand: the item's model, and for the tools with an
// action their component too — the crowbar's ToolCrowbar with its striking end "colliderTrans",
// the flashlight's ToolFlashLight with its beam "lightObj" (dark until equipped), the simple lock
// pick's ToolLockPick. Other items get their plain model. The catalogue gives these to the tool
// records.
[[nodiscard]] engine::Template HandToolModel(game::HouseItemType type);

}  // namespace content
