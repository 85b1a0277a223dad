#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/frame/EnvironmentIniItems.h"
#include "game/items/HouseItemType.h"
#include "game/items/ItemDataScriptable.h"
#include "game/items/ToolItemDataScriptable.h"

namespace game {

class Item;

// Holds the item catalogue of a gameplay scene (the loot records and the tool records, at most
// one record per item across both; lookups search the loot list first, then the tool list) and
// makes and removes the world items. Loose items live under `iniItemsContainer`, which the
// location logic shows only in the City; items made for the car's boot live elsewhere.
class ItemsManager : public engine::Component {
public:
    // A world item without a model: box collider, rigid body and Item.
    engine::Template itemTemplate;
    std::vector<std::shared_ptr<ItemDataScriptable>> allItemsData;
    std::vector<std::shared_ptr<ToolItemDataScriptable>> allToolItemsData;
    std::vector<engine::Ref<Item>> allIniItems;
    std::vector<engine::Ref<Item>> allCarStorageItems;
    // Parent of the inventory screen's preview models.
    engine::Ref<engine::SceneObject> inventoryItemsMeshContainer;
    // Made, inactive, when the manager is created.
    engine::Ref<engine::SceneObject> iniItemsContainer;

    // "<name>_<loose item count>_<random 0..998>".
    [[nodiscard]] std::string GenerateUniqueID(const std::string& itemName);
    [[nodiscard]] std::string GenerateUniqueID(HouseItemType itemType);

    // Recreates saved loose items under their saved identifiers.
    void GenerateAllEnvItemsOnStorage(const std::vector<EnvironmentIniItems>& items);
    Item* GenerateEnvItemOnStorage(const EnvironmentIniItems& record);
    // A loose item at the object's world pose, saved so it comes back after a restart.
    Item* GenerateEnvItemAfterPlayerDrop(const engine::SceneObject& at, HouseItemType type);
    Item* GenerateEnvItemAfterPlayerDrop(const engine::SceneObject& at,
                                         const std::string& itemName);
    // A loose item at the object's world pose, not saved (house and mission items).
    Item* GenerateEnvItemOnHouse(const engine::SceneObject& at, HouseItemType type);
    // An item for the car's boot, from the loot list only; null when the loot list lacks it.
    Item* GenerateEnvItemOnCar(HouseItemType type);
    Item* GenerateEnvItemOnCar(const std::string& itemName);
    // Deletes the item's saved record, forgets it and destroys its object.
    void RemoveItemOnEnv(Item& item);
    // Deletes the item's saved record and moves it from the loose list to the car's list; the
    // object stays for the car to place.
    void RemoveItemOnEnvAfterStoreOnCar(Item& item);

    // The record for an item, by type or by exact item name. A tool found only in the tool
    // list comes back as a fresh record made by ToolItemDataScriptable::ToItemData. Null when
    // neither list has it.
    [[nodiscard]] std::shared_ptr<ItemDataScriptable> FindItemData(HouseItemType type) const;
    [[nodiscard]] std::shared_ptr<ItemDataScriptable> FindItemData(std::string_view name) const;

    // The model template (unset when no record has the name) and the icon's sprite name (empty
    // when none) of the first record with that exact name; tool records are read as they are.
    [[nodiscard]] engine::Template GetModelWithName(std::string_view name) const;
    [[nodiscard]] std::string GetSpriteWithName(std::string_view name) const;
    // What the player reads for the item name: its record's shown name, else the name spaced
    // into words.
    [[nodiscard]] std::string GetShownNameWithName(std::string_view name) const;
    // The same from the scene's items manager; the spaced name when the scene has none.
    [[nodiscard]] static std::string ShownNameOf(std::string_view name);

protected:
    void OnCreate() override;

private:
    [[nodiscard]] std::shared_ptr<ItemDataScriptable> LootNamed(std::string_view name) const;
    [[nodiscard]] const ToolItemDataScriptable* ToolNamed(std::string_view name) const;
    // A loose item at the object's pose under a fresh identifier, with its saved record.
    Item* DropLooseItem(const engine::SceneObject& at, std::shared_ptr<ItemDataScriptable> data,
                        const std::string& itemName);
    Item* MakeLooseItem(const glm::vec3& position, const glm::quat& rotation, const std::string& id,
                        std::shared_ptr<ItemDataScriptable> data);
    Item* MakeCarItem(std::shared_ptr<ItemDataScriptable> data);
    // A copy of the item template at a world pose; null (logged) without a template or an Item
    // on it.
    Item* Spawn(engine::Transform* parent, const glm::vec3& position, const glm::quat& rotation);
};

}  // namespace game
