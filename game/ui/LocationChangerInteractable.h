#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/Outline.h"
#include "game/world/InteractableFields.h"

namespace game {

// A map at home or at the pawn shop: using it opens the location picker, unless the hands are
// full.
class LocationChangerInteractable : public ProwlmereZo::InteractableFields {
public:
    // Run after each use that opened the picker; tutorial steps hook it to learn of the use.
    std::function<void()> OnInteractionAction;
    engine::Ref<engine::Outline> outline;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;
};

}  // namespace game
