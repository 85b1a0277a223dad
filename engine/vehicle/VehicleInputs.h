#pragma once

namespace engine {

// What a driver asks of a car in one frame. Pedals, handbrake and boost run from 0 (released) to
// 1 (fully pressed); steer from -1 (full left) to 1 (full right). Writers may leave values out of
// range (several steering sources add up); the car clamps what it reads.
struct VehicleInputs {
    float throttle = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    float handbrake = 0.0f;
    float boost = 0.0f;
};

}  // namespace engine
