#include "game/frame/StorageManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/frame/FileHandler.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/time/LightingManager.h"
#include "game/ui/CanvasManager.h"

namespace game {

void StorageManager::OnCreate() {
    FileHandler::SetDataFolder(GetEngine().Systems().Get<engine::DataFolder>());
    newGame_ = !FileHandler::CheckFileAvailibility(FileName);
    GetData();
    if (storageDetails.TimeOfDay <= 0.0f) storageDetails.TimeOfDay = 19.0f;
    storageDetails.playerDestination = PlayerDestination::City;
}

void StorageManager::OnFirstFrame() {
    if (newGame_) GiveNewGameKit();
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (!storageDetails.playerInventoryItems.empty()) {
        if (registry && registry->mainPlayer && registry->mainPlayer->playerInventory) {
            registry->mainPlayer->playerInventory->GetItemsOnStorage(
                storageDetails.playerInventoryItems);
        } else {
            engine::Log::Warning("No player inventory: the saved items are not restored");
        }
    }
    if (!storageDetails.handInventoryItems.empty() && registry && registry->mainPlayer &&
        registry->mainPlayer->playerInventory) {
        registry->mainPlayer->playerInventory->AddHandItemFromStorage(
            storageDetails.handInventoryItems);
    }
    if (!storageDetails.environmentIniItems.empty()) {
        if (registry && registry->itemsManager) {
            registry->itemsManager->GenerateAllEnvItemsOnStorage(
                storageDetails.environmentIniItems);
        } else {
            engine::Log::Warning("No items manager: the dropped items are not restored");
        }
    }
    if (CanvasManager* display = CanvasManager::Current()) {
        display->UpdateCoinTxt(storageDetails.totalCoins);
    }
    if (registry && registry->gameManager) {
        registry->gameManager->SetPlayerStartingPosition(storageDetails.playerDestination);
    }
    if (registry && registry->lightingManager) {
        registry->lightingManager->SetTimeValue(storageDetails.TimeOfDay);
    }
}

void StorageManager::GiveNewGameKit() {
    newGame_ = false;
    if (newGameTools.empty() && newGameHandItems.empty()) return;
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const ItemsManager* items = registry ? registry->itemsManager.Get() : nullptr;
    if (!items) {
        engine::Log::Warning("No items manager: the new game starts without its tools");
        return;
    }
    for (const HouseItemType tool : newGameTools) {
        const auto record =
            std::find_if(items->allToolItemsData.begin(), items->allToolItemsData.end(),
                         [tool](const auto& data) { return data && data->houseItemType == tool; });
        if (record == items->allToolItemsData.end()) {
            engine::Log::Warning("No tool '{}' in the catalogue for the new game",
                                 HouseItemTypeName(tool));
            continue;
        }
        storageDetails.playerInventoryItems.push_back((*record)->ToInventoryItem());
    }
    storageDetails.handInventoryItems = newGameHandItems;
    SaveData();
}

void StorageManager::GetData() {
    storageDetails = FileHandler::ReadFromJSON<StorageDetails>(FileName);
}

bool StorageManager::SaveData() {
    if (FileHandler::SaveToJSON(storageDetails, FileName)) return true;
    engine::Log::Error("The game was not saved; the last save on disk is kept");
    return false;
}

void StorageManager::UpdateCoins(int delta) {
    // In 64 bits, so a large gain cannot wrap the total round to a negative number.
    const std::int64_t total = std::clamp<std::int64_t>(
        std::int64_t{storageDetails.totalCoins} + delta, 0, std::numeric_limits<int>::max());
    storageDetails.totalCoins = static_cast<int>(total);
    if (engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>()) {
        prefs->SetInt("Coins", storageDetails.totalCoins);
    }
    SaveData();
    if (CanvasManager* display = CanvasManager::Current()) {
        display->UpdateCoinTxt(storageDetails.totalCoins);
    }
}

void StorageManager::SetAllPlayerItemsData(
    const std::vector<std::shared_ptr<InventoryItem>>& items) {
    storageDetails.playerInventoryItems = items;
    SaveData();
}

void StorageManager::SetPlayerItemData(std::shared_ptr<InventoryItem> item) {
    auto& items = storageDetails.playerInventoryItems;
    const auto last = std::find_if(items.rbegin(), items.rend(),
                                   [&](const auto& stored) { return stored->Name == item->Name; });
    if (last != items.rend()) {
        *last = std::move(item);
    } else {
        items.push_back(std::move(item));
    }
    SaveData();
}

void StorageManager::RemovePlayerItemData(const InventoryItem& item) {
    std::erase_if(storageDetails.playerInventoryItems,
                  [&](const auto& stored) { return stored->Name == item.Name; });
    SaveData();
}

void StorageManager::SetEnvItemData(const EnvironmentIniItems& item) {
    auto& items = storageDetails.environmentIniItems;
    const auto last = std::find_if(items.rbegin(), items.rend(), [&](const auto& stored) {
        return stored.uniqueID == item.uniqueID;
    });
    if (last != items.rend()) {
        *last = item;
    } else {
        items.push_back(item);
    }
    SaveData();
}

void StorageManager::RemoveEnvItemData(const EnvironmentIniItems& item) {
    std::erase_if(storageDetails.environmentIniItems,
                  [&](const auto& stored) { return stored.uniqueID == item.uniqueID; });
    SaveData();
}

void StorageManager::SetHandInventoryItemsData(const std::vector<std::string>& names) {
    storageDetails.handInventoryItems = names;
    SaveData();
}

void StorageManager::SaveDayOfTimeValue(float time) {
    storageDetails.TimeOfDay = time;
    SaveData();
}

}  // namespace game
