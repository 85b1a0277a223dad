#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// The City's lights after dark, under `city` as BuildCity made it: each street lamp ("StreetLamp"
// under "StreetLife", with its head "Light") casts a wide cone down onto the road and the sidewalk,
// and the first front window of every house glows warm with a lamp behind its glass. They burn from
// 19:00 to 05:00.
void LightCityNights(engine::Scene& scene, engine::SceneObject& city);

}  // namespace content
