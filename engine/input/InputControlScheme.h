#pragma once

#include <string>
#include <vector>

namespace engine {

// A control scheme record of an action asset: a binding group and the devices it asks for.
struct InputControlScheme {
    struct Device {
        std::string devicePath;
        bool isOptional = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

}  // namespace engine
