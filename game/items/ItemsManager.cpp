/*
 * Looks items up in the catalogue by type or name, turns the records into world items, and tracks
 * those items in a loose list and a car list. The generating calls find a record and end in
 * MakeLooseItem or MakeCarItem, which both copy the template through Spawn, fill the Item and add
 * it to their list. Lookups try the loot list before the tool list, except for car items, which
 * stop at the loot list. A saved record is written here only for a player's drop, and the two
 * removal calls ask the storage manager to delete it.
 */
#include "game/items/ItemsManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/frame/PlayerLookup.h"
#include "game/frame/SingletonManager.h"
#include "game/frame/StorageManager.h"
#include "game/items/Item.h"

namespace game {
namespace {

// Identifiers end in a draw from 0 to 998.
constexpr int kIdDraws = 999;

// Fills only the identifier and the name, enough to tell the storage manager which record to
// delete. The pose keeps its defaults, so an item must not be placed from this record.
EnvironmentIniItems RecordOf(const Item& item) {
    EnvironmentIniItems record;
    record.uniqueID = item.itemUniqueID;
    if (item.itemData) record.itemName = HouseItemTypeName(item.itemData->houseItemType);
    return record;
}

bool Holds(const std::vector<engine::Ref<Item>>& items, const Item& item) {
    return std::any_of(items.begin(), items.end(),
                       [&](const engine::Ref<Item>& held) { return held.Get() == &item; });
}

// Matches by address, so it has to run while the item still exists, before its object is
// destroyed.
void Forget(std::vector<engine::Ref<Item>>& items, const Item& item) {
    std::erase_if(items, [&](const engine::Ref<Item>& held) { return held.Get() == &item; });
}

}  // namespace

void ItemsManager::OnCreate() {
    engine::SceneObject& container = GetScene().CreateObject("ItemsContainer");
    container.SetActive(false);
    iniItemsContainer = &container;
}

std::string ItemsManager::GenerateUniqueID(const std::string& itemName) {
    // With 12 loose items and a draw of 407, "Lamp" becomes "Lamp_12_407". Items in the car's list
    // do not raise the count.
    return fmt::format("{}_{}_{}", itemName, allIniItems.size(), GetRandom().Range(0, kIdDraws));
}

std::string ItemsManager::GenerateUniqueID(HouseItemType itemType) {
    return GenerateUniqueID(std::string(HouseItemTypeName(itemType)));
}

void ItemsManager::GenerateAllEnvItemsOnStorage(const std::vector<EnvironmentIniItems>& items) {
    for (const EnvironmentIniItems& record : items) GenerateEnvItemOnStorage(record);
}

Item* ItemsManager::GenerateEnvItemOnStorage(const EnvironmentIniItems& record) {
    auto data = FindItemData(record.itemName);
    if (!data) {
        // The record stays saved: a later catalogue that knows the name brings the item back.
        engine::Log::Warning("No item data named '{}': the saved item '{}' is not placed",
                             record.itemName, record.uniqueID);
        return nullptr;
    }
    // The saved identifier is reused instead of a new one, so a later removal names the same saved
    // record. Nothing is written to storage, because the record came from there.
    return MakeLooseItem(record.lastPos, record.lastRot, record.uniqueID, std::move(data));
}

Item* ItemsManager::GenerateEnvItemAfterPlayerDrop(const engine::SceneObject& at,
                                                   HouseItemType type) {
    return DropLooseItem(at, FindItemData(type), std::string(HouseItemTypeName(type)));
}

Item* ItemsManager::GenerateEnvItemAfterPlayerDrop(const engine::SceneObject& at,
                                                   const std::string& itemName) {
    return DropLooseItem(at, FindItemData(itemName), itemName);
}

Item* ItemsManager::GenerateEnvItemOnHouse(const engine::SceneObject& at, HouseItemType type) {
    auto data = FindItemData(type);
    if (!data) {
        engine::Log::Warning("No item data for '{}': nothing is placed", HouseItemTypeName(type));
        return nullptr;
    }
    const engine::Transform& pose = at.GetTransform();
    // The identifier is built from `type`, not from `data`, because `data` is moved in the same
    // call and arguments may be evaluated in any order.
    return MakeLooseItem(pose.Position(), pose.Rotation(), GenerateUniqueID(type), std::move(data));
}

Item* ItemsManager::GenerateEnvItemOnCar(HouseItemType type) {
    // Searches the loot list directly because FindItemData would fall back to a tool record. A
    // miss reaches MakeCarItem as null, which returns null without logging.
    const auto found =
        std::find_if(allItemsData.begin(), allItemsData.end(),
                     [&](const auto& data) { return data && data->houseItemType == type; });
    return MakeCarItem(found == allItemsData.end() ? nullptr : *found);
}

Item* ItemsManager::GenerateEnvItemOnCar(const std::string& itemName) {
    return MakeCarItem(LootNamed(itemName));
}

void ItemsManager::RemoveItemOnEnv(Item& item) {
    // The record is read from the item and the list is searched by its address, so both steps come
    // before the object is destroyed. Without a storage manager the item still leaves the scene.
    if (StorageManager* storage = PlayerLookup::Storage())
        storage->RemoveEnvItemData(RecordOf(item));
    Forget(allIniItems, item);
    GetEngine().Destroy(item.Owner());
}

void ItemsManager::RemoveItemOnEnvAfterStoreOnCar(Item& item) {
    if (StorageManager* storage = PlayerLookup::Storage())
        storage->RemoveEnvItemData(RecordOf(item));
    Forget(allIniItems, item);
    // The check keeps a repeated call for the same item from listing it twice.
    if (!Holds(allCarStorageItems, item)) allCarStorageItems.emplace_back(&item);
}

Item* ItemsManager::DropLooseItem(const engine::SceneObject& at,
                                  std::shared_ptr<ItemDataScriptable> data,
                                  const std::string& itemName) {
    if (!data) {
        engine::Log::Warning("No item data named '{}': nothing is dropped", itemName);
        return nullptr;
    }
    const engine::Transform& pose = at.GetTransform();
    EnvironmentIniItems record;
    // The identifier is drawn before the item joins allIniItems: with 4 loose items it carries 4,
    // and the list then grows to 5. Record and item share this identifier, which is how a later
    // removal finds the saved entry.
    record.uniqueID = GenerateUniqueID(itemName);
    record.itemName = itemName;
    record.lastPos = pose.Position();
    record.lastRot = pose.Rotation();
    Item* item = MakeLooseItem(record.lastPos, record.lastRot, record.uniqueID, std::move(data));
    // Saving waits until the item exists, so a failed spawn leaves no saved record behind.
    if (!item) return nullptr;
    if (StorageManager* storage = PlayerLookup::Storage()) {
        storage->SetEnvItemData(record);
    } else {
        engine::Log::Warning("No storage manager: the dropped item '{}' is not saved",
                             record.uniqueID);
    }
    return item;
}

// Takes a finished identifier so that restored items can keep their old one while the other
// callers pass a fresh one. When the spawn fails, the loose list is unchanged.
Item* ItemsManager::MakeLooseItem(const glm::vec3& position, const glm::quat& rotation,
                                  const std::string& id, std::shared_ptr<ItemDataScriptable> data) {
    Item* item =
        Spawn(iniItemsContainer ? &iniItemsContainer->GetTransform() : nullptr, position, rotation);
    if (!item) return nullptr;
    item->SetValues(id, false, std::move(data));
    allIniItems.emplace_back(item);
    return item;
}

Item* ItemsManager::MakeCarItem(std::shared_ptr<ItemDataScriptable> data) {
    if (!data) return nullptr;
    // The boot places it.
    Item* item = Spawn(nullptr, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!item) return nullptr;
    // The type has to be read before the next statement moves `data` away and leaves it empty.
    const std::string id = GenerateUniqueID(data->houseItemType);
    item->SetValues(id, true, std::move(data));
    allCarStorageItems.emplace_back(item);
    return item;
}

Item* ItemsManager::Spawn(engine::Transform* parent, const glm::vec3& position,
                          const glm::quat& rotation) {
    if (!itemTemplate.IsSet()) {
        engine::Log::Error("The items manager has no world item template");
        return nullptr;
    }
    engine::SceneObject& object = GetEngine().Instantiate(itemTemplate, parent, position, rotation);
    auto* item = object.GetComponent<Item>();
    if (!item) {
        engine::Log::Error("The world item template '{}' has no Item", itemTemplate.Name());
        // The copy already stands in the scene, so it is removed again; `item` is null here, and
        // that null is what the caller receives.
        GetEngine().Destroy(object);
    }
    return item;
}

// Returns the catalogue's own shared record, not a copy, so changing the result changes the
// catalogue.
std::shared_ptr<ItemDataScriptable> ItemsManager::LootNamed(std::string_view name) const {
    for (const auto& data : allItemsData) {
        if (data && HouseItemTypeName(data->houseItemType) == name) return data;
    }
    return nullptr;
}

// The pointer is owned by allToolItemsData: use it at once and do not keep it across a change to
// that list.
const ToolItemDataScriptable* ItemsManager::ToolNamed(std::string_view name) const {
    for (const auto& tool : allToolItemsData) {
        if (tool && HouseItemTypeName(tool->houseItemType) == name) return tool.get();
    }
    return nullptr;
}

std::shared_ptr<ItemDataScriptable> ItemsManager::FindItemData(HouseItemType type) const {
    for (const auto& data : allItemsData) {
        if (data && data->houseItemType == type) return data;
    }
    for (const auto& tool : allToolItemsData) {
        // Two lookups of the same tool give two separate records, so compare types or names, not
        // pointers.
        if (tool && tool->houseItemType == type) return tool->ToItemData();
    }
    return nullptr;
}

std::shared_ptr<ItemDataScriptable> ItemsManager::FindItemData(std::string_view name) const {
    if (auto data = LootNamed(name)) return data;
    if (const ToolItemDataScriptable* tool = ToolNamed(name)) return tool->ToItemData();
    return nullptr;
}

// The first record with the name decides: a loot record without a model returns its unset
// template, and the tool list is not tried.
engine::Template ItemsManager::GetModelWithName(std::string_view name) const {
    if (const auto data = LootNamed(name)) return data->itemModelObj;
    if (const ToolItemDataScriptable* tool = ToolNamed(name)) return tool->itemModelObj;
    return {};
}

std::string ItemsManager::GetShownNameWithName(std::string_view name) const {
    if (const auto data = LootNamed(name)) return data->ShownName();
    if (const ToolItemDataScriptable* tool = ToolNamed(name)) return tool->ShownName();
    return SpacedItemName(name);
}

std::string ItemsManager::ShownNameOf(std::string_view name) {
    // Registry and manager are both checked, so interface code can ask for a name without holding
    // either.
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry && registry->itemsManager ? registry->itemsManager->GetShownNameWithName(name)
                                              : SpacedItemName(name);
}

std::string ItemsManager::GetSpriteWithName(std::string_view name) const {
    if (const auto data = LootNamed(name)) return data->itemIcon;
    if (const ToolItemDataScriptable* tool = ToolNamed(name)) return tool->itemIcon;
    return {};
}

}  // namespace game
