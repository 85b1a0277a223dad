#pragma once

#include <glm/glm.hpp>

namespace engine {
class CarController;
class SceneObject;
}  // namespace engine

namespace content {

// Two beams from the car's headlamps at `lamp` and at its mirror image across the car's middle
// (car space: +z ahead), lighting the road ahead a little downwards, at night while the engine
// runs.
void AddHeadlightBeams(engine::SceneObject& car, engine::CarController& controller,
                       const glm::vec3& lamp);

}  // namespace content
