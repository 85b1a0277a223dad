#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that hears a press. The event system calls the handlers of the nearest
// object, from the hit one upwards, that has any.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

}  // namespace engine
