#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Outline.h"
#include "game/world/InteractableFields.h"

namespace game {

// A door that only lights up when aimed at; using it does nothing.
class InteractableDoor : public ProwlmereZo::InteractableFields {
public:
    engine::Ref<engine::Outline> outline;

    void OnIntraction() override {}
    void OnHovering(bool isHovering) override;
};

}  // namespace game
