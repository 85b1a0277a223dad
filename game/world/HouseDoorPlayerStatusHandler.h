#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/DoorHandler.h"

namespace game {

// A trigger volume in a doorway: when the player steps in, tells the houses whether the player
// is inside, by the side of the volume the player is on (behind it is inside).
class HouseDoorPlayerStatusHandler : public engine::Component {
public:
    engine::Ref<DoorHandler> doorHandler;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
