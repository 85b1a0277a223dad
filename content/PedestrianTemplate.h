#pragma once

#include "engine/core/Template.h"

namespace content {

// A pedestrian, "Pedestrian": an OutdoorAI wearing one of the City's people, a navigation agent
// on the sidewalks, a solid capsule the player bumps into and, ahead of it, the trigger volume
// that counts as its way.
[[nodiscard]] engine::Template PedestrianTemplate();

}  // namespace content
