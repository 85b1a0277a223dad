#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/items/HouseItemType.h"
#include "game/items/ItemDataScriptable.h"
#include "game/items/ToolItemDataScriptable.h"

namespace game {

// Holds the item catalogue of a gameplay scene: the loot records and the tool records, at most
// one record per item across both. Lookups search the loot list first, then the tool list.
class ItemsManager : public engine::Component {
public:
    std::vector<std::shared_ptr<ItemDataScriptable>> allItemsData;
    std::vector<std::shared_ptr<ToolItemDataScriptable>> allToolItemsData;

    // The record for an item, by type or by exact item name. A tool found only in the tool
    // list comes back as a fresh record made by ToolItemDataScriptable::ToItemData. Null when
    // neither list has it.
    [[nodiscard]] std::shared_ptr<ItemDataScriptable> FindItemData(HouseItemType type) const;
    [[nodiscard]] std::shared_ptr<ItemDataScriptable> FindItemData(std::string_view name) const;

    // The model template (unset when no record has the name) and the icon's sprite name (empty
    // when none) of the first record with that exact name; tool records are read as they are.
    [[nodiscard]] engine::Template GetModelWithName(std::string_view name) const;
    [[nodiscard]] std::string GetSpriteWithName(std::string_view name) const;

private:
    [[nodiscard]] std::shared_ptr<ItemDataScriptable> LootNamed(std::string_view name) const;
    [[nodiscard]] const ToolItemDataScriptable* ToolNamed(std::string_view name) const;
};

}  // namespace game
