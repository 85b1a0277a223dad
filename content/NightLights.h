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

// The lamps of the player's home, under `home` as BuildHome made it: each ceiling light
// ("CeilingLight") and the bedside lamp ("LampShade") light the room around them from 19:00 to
// 05:00.
void LightHomeNights(engine::Scene& scene, engine::SceneObject& home);

}  // namespace content
