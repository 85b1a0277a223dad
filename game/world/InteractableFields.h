#pragma once

#include "game/world/InteractableZo.h"

namespace game::ProwlmereZo {

// An interactable whose three settings live in fields of their own names, where scenes and
// templates set them: within 3 m, aimed at rather than used from a trigger, with hover feedback.
class InteractableFields : public InteractableZo {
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
};

}  // namespace game::ProwlmereZo
