#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that hears a drag start: the press moved past the event system's drag
// threshold. Only the drag handler object (the nearest with a DragHandler) hears it.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

}  // namespace engine
