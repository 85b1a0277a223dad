#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Outline.h"
#include "game/world/InteractableFields.h"

namespace game {

// The player's bed at home: using it opens the sleep panel.
class SleepTriggerHandler : public ProwlmereZo::InteractableFields {
public:
    // Shown while the bed is aimed at; may be absent.
    engine::Ref<engine::Outline> outline;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;
};

}  // namespace game
