#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Outline.h"
#include "game/world/InteractableZo.h"

namespace game {

// A drawer, cupboard or the like: each use opens or closes it, unless the hands are full.
class InOutInteractable : public ProwlmereZo::InteractableZo {
public:
    float intrectionDistance = 3.0f;
    bool isUseTrigger = false;
    bool isHover = true;
    // States reached by the triggers "open" and "close".
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Outline> outline;
    bool IsOpen = false;

    [[nodiscard]] float IntrectionDistance() const override { return intrectionDistance; }
    void SetIntrectionDistance(float distance) override { intrectionDistance = distance; }
    [[nodiscard]] bool IsUseTrigger() const override { return isUseTrigger; }
    void SetIsUseTrigger(bool useTrigger) override { isUseTrigger = useTrigger; }
    [[nodiscard]] bool IsHover() const override { return isHover; }
    void SetIsHover(bool hover) override { isHover = hover; }

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;
};

}  // namespace game
