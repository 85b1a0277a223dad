#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/WindowHandler.h"

namespace game {

// A trigger volume in a window opening: when the player climbs in, tells the houses whether the
// player is inside, by the side of the volume the player is on (behind it is inside).
class HouseWindowPlayerStatusHandler : public engine::Component {
public:
    engine::Ref<WindowHandler> windowHandler;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
