/*
 * Adds a new Light component to the object and copies each fitting value across unchanged, cone
 * angles in degrees included, then returns the light for further changes.
 */
#include "content/LightFitting.h"

#include "engine/core/SceneObject.h"

namespace content {

engine::Light& AddLight(engine::SceneObject& object, const LightFitting& fitting) {
    auto& light = object.AddComponent<engine::Light>();
    light.type = fitting.type;
    light.color = fitting.colour;
    light.intensity = fitting.intensity;
    light.range = fitting.range;
    light.spotAngle = fitting.cone;
    light.innerSpotAngle = fitting.innerCone;
    return light;
}

}  // namespace content
