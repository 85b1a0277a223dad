#pragma once

#include "engine/core/Ref.h"
#include "game/items/VehicleComponentsContainer.h"
#include "game/world/InteractableFields.h"

namespace game {

// A borrowed car: locked until a rewarded advertisement is watched, then drivable like the own
// car. While aimed at, the display shows its button.
class RewardedCarInteraction : public ProwlmereZo::InteractableFields {
public:
    engine::Ref<VehicleComponentsContainer> mainVehicle;

    void OnIntraction() override;
    void OnHovering(bool isHovering) override;

protected:
    void OnFirstFrame() override;
};

}  // namespace game
