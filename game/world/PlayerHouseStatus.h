#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

// What the doorway and window volumes tell the houses when something enters them.
class PlayerHouseStatus {
public:
    // When `other` is the player, reports to the houses numbered `houseID` whether the player
    // is inside: the player is inside when not in front of the volume.
    static void OnEnter(const engine::Transform& volume, const engine::Collider& other,
                        int houseID);
};

}  // namespace game
