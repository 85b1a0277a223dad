#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// The player's home, root "MainHouse" at `origin`: a one-storey house on its own plot by a
// street, with a bedroom and a living room. Direct children of the root name what the game
// reaches: "Bed", "Computer" (the desk with the computer), "HomeLocationPicker" (the map on the
// living-room wall), the car's parking place "carHousePos" on the driveway and the player's
// arrival "playerHousePos" just inside the front door, and the bedroom camera "bedroomCam" of
// the sleep panel. The three usable things carry a solid collider on the interaction layer and
// a disabled outline.
engine::SceneObject& BuildHome(engine::Scene& scene, const glm::vec3& origin);

}  // namespace content
