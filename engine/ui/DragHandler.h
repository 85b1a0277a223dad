#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that can be dragged: it hears every move of the pointer while dragged. The
// nearest object with one, from the hit upwards, takes the drag.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

}  // namespace engine
