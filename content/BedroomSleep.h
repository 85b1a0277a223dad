#pragma once

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

// Makes the home's `bed` the place to sleep: using it opens the sleep panel, and it is outlined
// while aimed at. Adds the bedroom camera "bedroomCam" under `home`, switched off, which looks
// across the room at the bed while the panel is open.
void MakeBedSleepable(engine::Scene& scene, engine::SceneObject& bed, engine::Transform& home);

}  // namespace content
