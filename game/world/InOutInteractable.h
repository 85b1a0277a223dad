#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Outline.h"
#include "game/world/InteractableFields.h"

namespace game {

// A drawer, cupboard or the like: each use opens or closes it, unless the hands are full.
class InOutInteractable : public ProwlmereZo::InteractableFields {
public:
    // States reached by the triggers "open" and "close".
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Outline> outline;
    bool IsOpen = false;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;
};

}  // namespace game
