#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// One pointer's state as the event system hands it to handlers. Positions are screen pixels,
// origin bottom-left, y up. A default-constructed event (no pointer, nothing pressed) is valid:
// code that releases a control by hand sends one.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    // The object whose handler took the press (down, else click), if any.
    Ref<SceneObject> pressed;
    // The front-most object that receives touches under the pointer.
    Ref<SceneObject> hit;
    bool dragging = false;
};

}  // namespace engine
