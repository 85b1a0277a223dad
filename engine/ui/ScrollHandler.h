#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/PointerEvent.h"

namespace engine {

// A component that scrolls with the mouse wheel: the nearest object with one, from what is under
// the pointer upwards, takes each turn of the wheel (`steps`: y positive away from the user).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event, const glm::vec2& steps) = 0;
};

}  // namespace engine
