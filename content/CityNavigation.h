#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class SingletonManager;
}

namespace content {

// The City's navigation and its people: the navigation surface built over the City (whose
// roads, sidewalks and crossings carry their areas and kerb links in the City's file), and the
// "aiSpawner" with its pedestrians at the City's "aiSpawnerPos". Fills the registry's aiManager
// and aiSpawner.
void BuildCityNavigation(engine::Scene& scene, engine::SceneObject& city,
                         game::SingletonManager& registry);

}  // namespace content
