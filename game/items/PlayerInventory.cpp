#include "game/items/PlayerInventory.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/CarInventory.h"
#include "game/items/Item.h"
#include "game/items/ItemsManager.h"
#include "game/items/VehicleComponentsContainer.h"

namespace game {

void PlayerInventory::OnCreate() {
    SetLimits(maxCapacity, maxWeight);
}

void PlayerInventory::GetItemsOnStorage(const std::vector<ItemRef>& saved) {
    for (const ItemRef& item : saved) {
        if (item->IsInventoryItem) {
            AddItem(item);
        } else {
            AddItemWithoutAddWeight(item);
            RestoreBootUnits(item);
        }
    }
    PrintInventory();
}

void PlayerInventory::RestoreBootUnits(const ItemRef& record) {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    CarInventory* boot = OwnBoot();
    if (!items || !boot) {
        engine::Log::Warning("No items manager or own car: the boot's '{}' is not put back",
                             record->Name);
        return;
    }
    for (int unit = 0; unit < record->Quantity; ++unit) {
        Item* item = items->GenerateEnvItemOnCar(record->Name);
        if (!item) {
            engine::Log::Warning("No loot named '{}': its units are not put back in the boot",
                                 record->Name);
            return;
        }
        boot->StoreItemOnCar(*item, record);
    }
}

bool PlayerInventory::StoreItemOnStorage(const ItemRef& item) {
    if (!AddItem(item)) return false;
    Save();
    return true;
}

void PlayerInventory::StoreItemOnStorageWithoutAddOnPlayerInventory(const ItemRef& item) {
    AddItemWithoutAddWeight(item);
    Save();
}

bool PlayerInventory::RemoveSingleItemOnStorage(const ItemRef& item) {
    // Refused (and logged) before the hand or the save is touched.
    if (!Contains(item)) return RemoveSingleItem(item);
    // A tool used up or sold while held leaves the hand empty.
    if (item->Type == ItemType::toolType && selectedHandItemName == item->Name) {
        ClearHand();
        selectedHandItemName.clear();
    }
    // The unit sold from the boot is one of the boot's world items.
    if (!item->IsInventoryItem) {
        if (CarInventory* boot = OwnBoot()) boot->RemoveItemOnCar(*item);
    }
    RemoveSingleItem(item);
    Save();
    RemoveHandItem(item);
    return true;
}

PlayerInventory::ItemRef PlayerInventory::FindItemByName(const std::string& name) const {
    const auto found = std::find_if(Items().begin(), Items().end(),
                                    [&](const ItemRef& item) { return item->Name == name; });
    return found == Items().end() ? nullptr : *found;
}

bool PlayerInventory::AddHandItem(const std::string& name) {
    return AddHandItemJustHere(name);
}

bool PlayerInventory::AddHandItemJustHere(const std::string& name) {
    const ItemRef item = FindItemByName(name);
    if (!item || !item->CanBeInHand) return false;
    if (HandItems.size() >= MaxHandItems) return false;
    if (std::find(HandItems.begin(), HandItems.end(), item) != HandItems.end()) return false;
    HandItems.push_back(item);
    return true;
}

void PlayerInventory::AddHandItemFromStorage(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!name.empty()) AddHandItem(name);
    }
}

bool PlayerInventory::RemoveHandItem(const ItemRef& item) {
    const auto found = std::find(HandItems.begin(), HandItems.end(), item);
    if (found == HandItems.end()) return false;
    HandItems.erase(found);
    if (item->Name == selectedHandItemName) {
        ClearHand();
        selectedHandItemName = "Hand";
    }
    return true;
}

void PlayerInventory::OnItemReplaced(const ItemRef& previous, const ItemRef& merged) {
    // The slot keeps pointing at the live stack, so it is neither lost nor assigned twice.
    std::replace(HandItems.begin(), HandItems.end(), previous, merged);
}

CarInventory* PlayerInventory::OwnBoot() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const VehicleComponentsContainer* car = registry ? registry->mainVehicle.Get() : nullptr;
    return car ? car->carInventory.Get() : nullptr;
}

void PlayerInventory::Save() {
    if (!SingletonManager::Instance || !SingletonManager::Instance->storageManager) {
        engine::Log::Warning("No storage manager: the bag's change is not saved");
        return;
    }
    SingletonManager::Instance->storageManager->SetAllPlayerItemsData(Items());
}

void PlayerInventory::ClearHand() {
    if (!handTransform) return;
    for (engine::Transform* child : handTransform->GetTransform().Children()) {
        GetEngine().Destroy(child->Owner());
    }
}

}  // namespace game
