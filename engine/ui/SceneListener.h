#pragma once

#include <string>

#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace engine {

// A listener written into the scene: a method of a target component, called by name through
// the method table.
struct SceneListener {
    Ref<Component> target;
    std::string method;
    // A fixed argument. Left empty on an event that carries a value, a one-parameter method
    // receives that value instead.
    MethodArg argument;
};

}  // namespace engine
