/*
 * Shows and hides a house's contents as the player comes and goes. The first ActivateHouse that
 * finds an items manager makes the items; later calls switch the remaining ones on. Each place
 * keeps a reference to its item, and the pick-up callback or DeActivateHouse clears it once the
 * player has the item, so a later visit neither shows nor hides what was taken. Residents are left
 * to the spawner, keyed by house number.
 */
#include "game/world/HouseHandler.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/missions/MissionManager.h"
#include "game/npc/AISpawner.h"
#include "game/player/FPSControllerNewInputs.h"

namespace game {
namespace {

// Residents live in the houses only once the story's missions are all done.
bool MissionsRemain() {
    const MissionManager* missions = MissionManager::Current();
    return missions && missions->AllMissionsNotCompleted();
}

AISpawner* Spawner() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry ? registry->aiSpawner.Get() : nullptr;
}

}  // namespace

void HouseHandler::OnCreate() {
    for (const engine::Ref<WindowHandler>& window : windows) {
        if (window) window->houseID = houseNum;
    }
    for (const engine::Ref<DoorHandler>& door : doors) {
        if (door) door->houseID = houseNum;
    }
}

void HouseHandler::ActivateHouse() {
    for (const engine::Ref<engine::SceneObject>& interior : houseInteriorsObj) {
        if (interior) interior->SetActive(true);
    }

    if (isItemInstantiated) {
        for (const HousePickableItemsPos& place : pickableItemsPoses) {
            if (place.item) place.item->Owner().SetActive(true);
        }
        if (AISpawner* spawner = Spawner(); spawner && !MissionsRemain())
            spawner->ActivateHouseAI(houseNum);
        return;
    }

    const SingletonManager* registry = SingletonManager::Instance.Get();
    ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    // The flag is still unset here, so the next entry tries again; the interiors are already
    // shown.
    if (!items) {
        engine::Log::Warning("House {}: no items manager; its items are not made", houseNum);
        return;
    }
    // Holds even if some places yield no item below: those stay empty on later entries.
    isItemInstantiated = true;
    for (std::size_t i = 0; i < pickableItemsPoses.size(); ++i) {
        HousePickableItemsPos& place = pickableItemsPoses[i];
        if (!place.trans) continue;
        Item* item = items->GenerateEnvItemOnHouse(*place.trans, place.type);
        if (!item) continue;
        place.item = item;
        if (place.parentTrans) item->GetTransform().SetParent(&place.parentTrans->GetTransform());
        // Stays where it was put until the player takes it.
        if (item->rigi) item->rigi->SetKinematic(true);
        const engine::Ref<HouseHandler> house = this;
        // Runs later, so it keeps the index and checks both it and the house again, rather than a
        // pointer into the vector, which growth would invalidate. Taking the item made for place 2
        // empties pickableItemsPoses[2].item alone.
        item->AssignOnPickedItemAction([house, i] {
            if (house && i < house->pickableItemsPoses.size()) {
                house->pickableItemsPoses[i].item.Reset();
            }
        });
    }
    if (AISpawner* spawner = Spawner(); spawner && !MissionsRemain()) SpawnResidents(*spawner);
}

void HouseHandler::SpawnResidents(AISpawner& spawner) const {
    for (const HouseAIActivationData& data : houseAIActivationData)
        spawner.SpawnHouseAI(houseNum, data, houseOutPos);
}

void HouseHandler::DeActivateHouse() {
    for (const engine::Ref<engine::SceneObject>& interior : houseInteriorsObj) {
        if (interior) interior->SetActive(false);
    }
    const FPSControllerNewInputs* controller = PlayerLookup::Controller();
    // Null without a controller or with empty hands; as empty places are skipped below, it then
    // matches nothing and each remaining item is hidden.
    const Item* carried = controller ? controller->pickedItem.Get() : nullptr;
    for (HousePickableItemsPos& place : pickableItemsPoses) {
        if (!place.item) continue;
        if (place.item.Get() == carried) {
            // It leaves the house in the player's hands.
            place.item.Reset();
        } else {
            place.item->Owner().SetActive(false);
        }
    }
    if (AISpawner* spawner = Spawner()) spawner->DeActivateHouseAI(houseNum);
}

// Changes the lock alone: isOpened and the animation stay as they are, unlike DoorDataReset, which
// also closes the door.
void HouseHandler::AllDoorsLockStatusSet(bool status) {
    for (const engine::Ref<DoorHandler>& door : doors) {
        if (door) door->isLocked = status;
    }
}

}  // namespace game
