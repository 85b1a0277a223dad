#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Outline.h"
#include "game/world/InteractableZo.h"

namespace game {

// A door that only lights up when aimed at; using it does nothing.
class InteractableDoor : public ProwlmereZo::InteractableZo {
public:
    float intrectionDistance = 3.0f;
    bool isUseTrigger = false;
    bool isHover = true;
    engine::Ref<engine::Outline> outline;

    [[nodiscard]] float IntrectionDistance() const override { return intrectionDistance; }
    void SetIntrectionDistance(float distance) override { intrectionDistance = distance; }
    [[nodiscard]] bool IsUseTrigger() const override { return isUseTrigger; }
    void SetIsUseTrigger(bool useTrigger) override { isUseTrigger = useTrigger; }
    [[nodiscard]] bool IsHover() const override { return isHover; }
    void SetIsHover(bool hover) override { isHover = hover; }

    void OnIntraction() override {}
    void OnHovering(bool isHovering) override;
};

}  // namespace game
