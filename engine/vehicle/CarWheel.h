#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// One wheel of a CarController. Positions are in the car object's own axes, in metres (the car's
// scale does not apply). The suspension hangs straight down from `position`; the wheel's centre
// sits the suspension's length below it.
struct CarWheel {
    glm::vec3 position{0.0f};
    float radius = 0.35f;
    // Length of the suspension with no load; it compresses under the car's weight.
    float suspensionRestLength = 0.3f;
    // Spring and damper per kilogram of the car, so a heavier car needs no retuning: newtons per
    // metre of compression, and newton-seconds per metre per second of travel.
    float suspensionStiffness = 30.0f;
    float suspensionDamping = 4.0f;
    // Grip: the largest sideways tyre force as a multiple of the load on the wheel; pulling and
    // braking along the wheel may reach twice that before it slips.
    float friction = 2.0f;
    bool steered = false;  // front wheels
    bool driven = true;
    bool handbrake = false;  // rear wheels: the handbrake locks them and they lose grip
    // The wheel's model, if any: placed at the wheel's centre, turned with the steering and spun
    // with the rolling. Its rotation relative to the car when the car first drives is its rest.
    Ref<SceneObject> visual;
};

}  // namespace engine
