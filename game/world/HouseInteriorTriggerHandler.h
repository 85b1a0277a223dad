#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/HouseHandler.h"

namespace game {

// The trigger volume over a house's interior: the player walking in wakes the house and starts
// the suspense music; walking out puts it to sleep again.
class HouseInteriorTriggerHandler : public engine::Component {
public:
    engine::Ref<HouseHandler> currentHouse;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;
};

}  // namespace game
