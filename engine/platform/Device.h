#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace engine {

// Facts about the machine and the build, and its motion sensor.
class Device {
public:
    // Physical memory in MiB; 0 when the system does not say.
    [[nodiscard]] static int SystemMemoryMB();
    // The version the build was made as, e.g. "0.1.0".
    [[nodiscard]] static std::string ApplicationVersion();

    // The accelerometer is off until switched on; a device without one stays off. Main thread
    // only.
    static void EnableAccelerometer(bool enabled);
    // Whether the device has an accelerometer, on or not.
    [[nodiscard]] static bool HasAccelerometer();
    // In g (a device lying at rest reads 1 away from the ground), in the screen's axes: x to the
    // right, y up, z out of the screen. Zero while the accelerometer is off.
    [[nodiscard]] static glm::vec3 Accelerometer();
};

}  // namespace engine
