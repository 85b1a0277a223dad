/*
 * Forwards whatever enters, with the linked door's house number, to PlayerHouseStatus; without a
 * door nothing is reported.
 */
#include "game/world/HouseDoorPlayerStatusHandler.h"

#include "game/world/PlayerHouseStatus.h"

namespace game {

void HouseDoorPlayerStatusHandler::OnTriggerEnter(engine::Collider& other) {
    if (doorHandler) PlayerHouseStatus::OnEnter(GetTransform(), other, doorHandler->houseID);
}

}  // namespace game
