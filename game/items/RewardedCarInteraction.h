#pragma once

#include "engine/core/Ref.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/world/InteractableZo.h"

namespace game {

// A borrowed car: locked until a rewarded advertisement is watched, then drivable like the own
// car. While aimed at, the display shows its button.
class RewardedCarInteraction : public ProwlmereZo::InteractableZo {
public:
    float intrectionDistance = 3.0f;
    bool isUseTrigger = false;
    bool isHover = true;
    engine::Ref<VehicleComponentsContainer> mainVehicle;

    [[nodiscard]] float IntrectionDistance() const override { return intrectionDistance; }
    void SetIntrectionDistance(float distance) override { intrectionDistance = distance; }
    [[nodiscard]] bool IsUseTrigger() const override { return isUseTrigger; }
    void SetIsUseTrigger(bool useTrigger) override { isUseTrigger = useTrigger; }
    [[nodiscard]] bool IsHover() const override { return isHover; }
    void SetIsHover(bool hover) override { isHover = hover; }

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;

protected:
    void OnFirstFrame() override;
};

}  // namespace game
