#pragma once

#include "engine/core/Template.h"
#include "game/items/HouseItemType.h"

namespace content {

// The model template of an item: a root named "<item>Model" with its PlayerInventoryModelHandler,
// a "Mesh" child drawing the item's low-poly mesh (resting on y = 0, front towards -z) and two
// hand grips, "LeftGrip" and "RightGrip", at the sides of the mesh. Every copy shares one mesh
// and one material. An unset template for a value outside the item list.
[[nodiscard]] engine::Template ItemModel(game::HouseItemType type);

}  // namespace content
