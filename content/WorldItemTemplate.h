#pragma once

#include "engine/core/Template.h"

namespace content {

// A world item without its model: a box collider (fitted to the model once the item gets its
// data), a rigid body of a few kilograms and the Item, which the player can aim at from 3 m, on
// the interaction layer.
[[nodiscard]] engine::Template WorldItemTemplate();

}  // namespace content
