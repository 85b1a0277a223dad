#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Outline.h"
#include "game/world/InteractableFields.h"

namespace game {

// The computer on the desk at home: using it opens the computer panel on the tool shop.
class ComputerInteractionHandler : public ProwlmereZo::InteractableFields {
public:
    // Shown while the computer is aimed at; none is fine.
    engine::Ref<engine::Outline> outline;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;
};

}  // namespace game
