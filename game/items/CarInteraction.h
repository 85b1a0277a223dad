#pragma once

#include "game/world/InteractableZo.h"

namespace game {

// The own car's door: using it gets the player in, unless the hands are full.
class CarInteraction : public ProwlmereZo::InteractableZo {
public:
    float intrectionDistance = 3.0f;
    bool isUseTrigger = false;
    bool isHover = true;

    [[nodiscard]] float IntrectionDistance() const override { return intrectionDistance; }
    void SetIntrectionDistance(float distance) override { intrectionDistance = distance; }
    [[nodiscard]] bool IsUseTrigger() const override { return isUseTrigger; }
    void SetIsUseTrigger(bool useTrigger) override { isUseTrigger = useTrigger; }
    [[nodiscard]] bool IsHover() const override { return isHover; }
    void SetIsHover(bool hover) override { isHover = hover; }

    void OnIntraction() override;
    void OnHovering(bool /*isHovering*/) override {}
};

}  // namespace game
