#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that hears the release of a press it took, wherever the pointer is then. A
// press that turns into another object's drag is released at the start of that drag.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

}  // namespace engine
