#pragma once

#include "engine/core/Template.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class SingletonManager;
}

namespace content {

// The City's navigation and its people: the area volumes over its roads ("Road"), sidewalks
// ("SideWalk") and zebra crossings ("WalkAndRoad"), the links down the kerbs at both ends of
// every crossing, the navigation surface built over the City, and the "aiSpawner" with its
// pedestrians at the west junction of the main street, where the walks from the player's street
// meet the side street's and its crossings; the houses' floors are the residents' ("HouseAI").
// The spawner's police pool holds copies of `officer` and its houses' residents are copies of
// `resident`; without them there are no officers, or no residents. Fills the registry's
// aiManager and aiSpawner.
void BuildCityNavigation(engine::Scene& scene, engine::SceneObject& city,
                         game::SingletonManager& registry, const engine::Template& officer = {},
                         const engine::Template& resident = {});

}  // namespace content
