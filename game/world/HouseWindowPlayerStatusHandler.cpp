/*
 * Hands whatever enters the volume, with the window's house number, to PlayerHouseStatus, which
 * ignores anything but the player.
 */
#include "game/world/HouseWindowPlayerStatusHandler.h"

#include "game/world/PlayerHouseStatus.h"

namespace game {

void HouseWindowPlayerStatusHandler::OnTriggerEnter(engine::Collider& other) {
    if (windowHandler) PlayerHouseStatus::OnEnter(GetTransform(), other, windowHandler->houseID);
}

}  // namespace game
