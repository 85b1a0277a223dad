#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that hears the release that ends a drag it took.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

}  // namespace engine
