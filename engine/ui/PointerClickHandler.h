#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that hears a click: a press and release on the same handler object with no
// drag in between. The handler object is the nearest one, from the hit upwards, that has one.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

}  // namespace engine
