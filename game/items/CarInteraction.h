#pragma once

#include "game/world/InteractableFields.h"

namespace game {

// The own car's door: using it gets the player in, unless the hands are full.
class CarInteraction : public ProwlmereZo::InteractableFields {
public:
    void OnIntraction() override;
    void OnHovering(bool /*isHovering*/) override {}
};

}  // namespace game
