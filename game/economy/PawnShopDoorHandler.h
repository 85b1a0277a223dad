#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Outline.h"
#include "game/world/InteractableFields.h"

namespace game {

// The pawn shop's entrance: never locked, it swings away from whoever uses it and back.
class PawnShopDoorHandler : public ProwlmereZo::InteractableFields {
public:
    bool isOpened = false;
    // Triggers "in" and "out" swing it open to either side, "defaultAnim" closes it.
    engine::Ref<engine::Animator> anim;
    // May be absent.
    engine::Ref<engine::Outline> outline;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;
    void DoorStatusChange();
    // Shut, without touching isOpened.
    void DoorDataReset();
};

}  // namespace game
