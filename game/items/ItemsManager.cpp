#include "game/items/ItemsManager.h"

namespace game {

std::shared_ptr<ItemDataScriptable> ItemsManager::LootNamed(std::string_view name) const {
    for (const auto& data : allItemsData) {
        if (data && HouseItemTypeName(data->houseItemType) == name) return data;
    }
    return nullptr;
}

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
        if (tool && tool->houseItemType == type) return tool->ToItemData();
    }
    return nullptr;
}

std::shared_ptr<ItemDataScriptable> ItemsManager::FindItemData(std::string_view name) const {
    if (auto data = LootNamed(name)) return data;
    if (const ToolItemDataScriptable* tool = ToolNamed(name)) return tool->ToItemData();
    return nullptr;
}

engine::Template ItemsManager::GetModelWithName(std::string_view name) const {
    if (const auto data = LootNamed(name)) return data->itemModelObj;
    if (const ToolItemDataScriptable* tool = ToolNamed(name)) return tool->itemModelObj;
    return {};
}

std::string ItemsManager::GetSpriteWithName(std::string_view name) const {
    if (const auto data = LootNamed(name)) return data->itemIcon;
    if (const ToolItemDataScriptable* tool = ToolNamed(name)) return tool->itemIcon;
    return {};
}

}  // namespace game
