#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// The City, root "FullCity", ground top at y = 0: a main street crossed by two side streets,
// every road, sidewalk and zebra crossing a flat box of its own ("Road<n>", "SideWalk<n>",
// "Crossing<n>" under "Streets"), lamps, trees, fences and hedges, and eight house lots
// ("Lot<n>" under "Houses", each holding "House<n>"). Direct children of the root name the
// places the game reaches: "playerStartingTrans" (on the sidewalk in front of House1, facing
// its front door), "carCityPos", "PoliceSpawnPoint1"…"PoliceSpawnPoint4", the travel trigger
// "CityLocationPicker" (near the parking place) and the first-run seeding "TempItemInitilizer".
engine::SceneObject& BuildCity(engine::Scene& scene);

}  // namespace content
