#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Gives the clock ("LightingManager") on `object` the preset of a day, a night of moonlit blue
// with a dawn and a dusk in orange and violet, and the engine's sky to tint. Headless hosts
// without a renderer have no sky; the preset is then drawn for a plain white one.
void FillDayLightingPreset(engine::SceneObject& object);

}  // namespace content
