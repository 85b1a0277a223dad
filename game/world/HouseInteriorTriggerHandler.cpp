#include "game/world/HouseInteriorTriggerHandler.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "game/audio/SoundCollection.h"
#include "game/time/LightingManager.h"

namespace game {
namespace {

constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void HouseInteriorTriggerHandler::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag(kPlayerTag) || !currentHouse) return;
    currentHouse->ActivateHouse();
    // Leaving does not undo this: OnTriggerLeave only puts the house to sleep.
    SoundCollection::PlayMusic(SoundId::GamePlaySuspenceBG);
}

void HouseInteriorTriggerHandler::OnTriggerLeave(engine::Collider& other) {
    if (!other.Owner().CompareTag(kPlayerTag) || !currentHouse) return;
    currentHouse->DeActivateHouse();
    // Out of the house the suspense gives way to the music of the time of day.
    LightingManager::RaiseCurrentTimeEvent();
}

}  // namespace game
