/*
 * Finds the player's parts by following references from the registry on every call. Nothing is
 * cached, so callers get the references as they stand now, and a missing link on the way ends in
 * null. Controller and Bag build on Player, Level on Storage.
 */
#include "game/frame/PlayerLookup.h"

#include "game/frame/SingletonManager.h"
#include "game/items/PlayerInventory.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"

namespace game {

PlayerScriptsContainer* PlayerLookup::Player() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->mainPlayer.Get() : nullptr;
}

FPSControllerNewInputs* PlayerLookup::Controller() {
    const PlayerScriptsContainer* player = Player();
    return player ? player->fpsController.Get() : nullptr;
}

PlayerInventory* PlayerLookup::Bag() {
    const PlayerScriptsContainer* player = Player();
    return player ? player->playerInventory.Get() : nullptr;
}

StorageManager* PlayerLookup::Storage() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->storageManager.Get() : nullptr;
}

// A 0 can mean a missing storage manager as well as a stored level of 0.
int PlayerLookup::Level() {
    const StorageManager* storage = Storage();
    return storage ? storage->storageDetails.totalLevels : 0;
}

}  // namespace game
