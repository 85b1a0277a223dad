#pragma once

#include "engine/core/Template.h"

namespace content {

// The floating card over the world item the player aims at: name, weight, price, type icon.
engine::Template ItemDetailsCardTemplate();
// The floating card on doors and windows: state, lockpicking level and required tool.
engine::Template HouseItemDetailsCardTemplate();

}  // namespace content
