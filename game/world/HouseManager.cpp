/*
 * Finds houses by number with a linear scan and passes the work on to them. Empty references in
 * the list are skipped, and an unknown number changes nothing or gives null. Preparing a house
 * ahead of the player's visit uses the same HouseHandler methods as a visit.
 */
#include "game/world/HouseManager.h"

#include "game/frame/SingletonManager.h"
#include "game/items/Item.h"
#include "game/npc/AISpawner.h"

namespace game {

HouseHandler* HouseManager::FirstHouse(int houseID) const {
    for (const engine::Ref<HouseHandler>& house : houses) {
        if (house && house->houseNum == houseID) return house.Get();
    }
    return nullptr;
}

void HouseManager::SetPlayerHouseStatus(int houseID, bool status) {
    for (const engine::Ref<HouseHandler>& house : houses) {
        if (house && house->houseNum == houseID) house->isPlayerInside = status;
    }
}

void HouseManager::ResetAllHousesDoorsData() {
    for (const engine::Ref<HouseHandler>& house : houses) {
        if (!house) continue;
        for (const engine::Ref<DoorHandler>& door : house->doors) {
            if (door) door->DoorDataReset();
        }
    }
}

Item* HouseManager::GetHouseItem(int houseID, HouseItemType itemType) const {
    const HouseHandler* house = FirstHouse(houseID);
    if (!house) return nullptr;
    for (const HousePickableItemsPos& place : house->pickableItemsPoses) {
        // A taken item has had its reference cleared, so it is not found; a hidden one still is.
        Item* item = place.item.Get();
        if (item && item->itemData && item->itemData->houseItemType == itemType) return item;
    }
    return nullptr;
}

void HouseManager::InstantiateHouseItemWithoutTriger(int houseID) {
    HouseHandler* house = FirstHouse(houseID);
    if (!house) return;
    house->ActivateHouse();
    // Leaves the house asleep even if it was active before, with the items made still referenced
    // by their places.
    house->DeActivateHouse();
}

void HouseManager::InstantiateHouseAIWithoutTriger(int houseID) {
    const HouseHandler* house = FirstHouse(houseID);
    const SingletonManager* registry = SingletonManager::Instance.Get();
    AISpawner* spawner = registry ? registry->aiSpawner.Get() : nullptr;
    if (!house || !spawner) return;
    // Does not ask whether missions remain, as ActivateHouse does before spawning.
    house->SpawnResidents(*spawner);
}

}  // namespace game
