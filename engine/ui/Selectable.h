#pragma once

#include "engine/core/Component.h"

namespace engine {

// A control the player can operate (buttons, sliders). It reacts only while interactable:
// its own flag and every transparency group above must allow it.
class Selectable : public Component {
public:
    bool interactable = true;

    [[nodiscard]] bool IsInteractable() const;
};

}  // namespace engine
