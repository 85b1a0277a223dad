#pragma once

#include <string>

namespace engine {

// Facts about the machine and the build.
class Device {
public:
    // Physical memory in MiB; 0 when the system does not say.
    [[nodiscard]] static int SystemMemoryMB();
    // The version the build was made as, e.g. "0.1.0".
    [[nodiscard]] static std::string ApplicationVersion();
};

}  // namespace engine
