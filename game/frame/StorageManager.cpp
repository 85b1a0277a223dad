/*
 * Keeps the saved game in memory and on disk. The creation step loads the record and applies the
 * start rules; the first frame then passes it to the bag, the items manager, the display, the game
 * manager and the clock, so loading has to come first. After that each change operation edits
 * storageDetails and calls SaveData, which writes the whole record at once or, while a OneSave is
 * alive, only notes that a write is due. The last OneSave to end then does that write.
 */
#include "game/frame/StorageManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/items/ItemsManager.h"
#include "game/items/PlayerInventory.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/time/LightingManager.h"
#include "game/ui/CanvasManager.h"

namespace game {

// A count, not a flag, so that guards can nest: an inner one raises it from 1 to 2, and its end
// brings it back to 1 without writing.
StorageManager::OneSave::OneSave(StorageManager* storage) : storage_(storage) {
    if (storage_) ++storage_->heldSaves_;
}

StorageManager::OneSave::~OneSave() {
    // The count has to drop before SaveData is called, which would otherwise only mark the save as
    // pending again. With two nested guards and three changes, the inner end writes nothing and
    // the outer end writes once; if no change asked for a save, nothing is written at all. The
    // storage manager must outlive the guard, which keeps a plain pointer to it.
    if (!storage_ || --storage_->heldSaves_ > 0 || !storage_->savePending_) return;
    storage_->SaveData();
}

FileHandler StorageManager::Files() const {
    return FileHandler(GetEngine().Systems().Get<engine::DataFolder>());
}

void StorageManager::OnCreate() {
    GetData();
    // The default record holds 0, so this is also what makes a new game begin at 19 h.
    if (storageDetails.TimeOfDay <= 0.0f) storageDetails.TimeOfDay = 19.0f;
    storageDetails.playerDestination = PlayerDestination::City;
    // A run stopped between a save and the preference's write left them apart; the save counts.
    MirrorCoins();
}

void StorageManager::OnFirstFrame() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    PlayerInventory* bag =
        registry && registry->mainPlayer ? registry->mainPlayer->playerInventory.Get() : nullptr;
    if (!storageDetails.playerInventoryItems.empty()) {
        if (bag) {
            // The refused stacks are put aside before the list is replaced by the bag's own, which
            // does not hold them; otherwise the next save would drop them from the file.
            storageDetails.unplacedInventoryItems =
                bag->GetItemsOnStorage(storageDetails.playerInventoryItems);
            // From here on the record holds the bag's own (merged) stacks, as after any change.
            storageDetails.playerInventoryItems = bag->Items();
            for (const auto& kept : storageDetails.unplacedInventoryItems) {
                engine::Log::Warning(
                    "The bag has no room for the saved {} x{} ({} kg, {} coins): it stays in the "
                    "saved game and comes back once there is room",
                    kept->Name, kept->Quantity, kept->Weight, kept->SalePrice);
            }
        } else {
            // The list stays in the record as it was read, so a save still writes these items.
            engine::Log::Warning("No player inventory: the saved items are not restored");
        }
    }
    if (!storageDetails.environmentIniItems.empty()) {
        if (registry && registry->itemsManager) {
            registry->itemsManager->GenerateAllEnvItemsOnStorage(
                storageDetails.environmentIniItems);
        } else {
            engine::Log::Warning("No items manager: the dropped items are not restored");
        }
    }
    if (!storageDetails.handInventoryItems.empty() && bag) {
        bag->AddHandItemFromStorage(storageDetails.handInventoryItems);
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

bool StorageManager::GetData() {
    engine::Result<StorageDetails> read = Files().ReadFromJSON<StorageDetails>(FileName);
    if (!read) {
        engine::Log::Info("A new game: {}", read.Error());
        // Set back explicitly, so that a failed read after an earlier good one does not leave the
        // old progress in place.
        storageDetails = StorageDetails{};
        return false;
    }
    storageDetails = std::move(read).Value();
    return true;
}

bool StorageManager::SaveData() {
    // True here means only that the write is due later; whether it succeeds is not known to this
    // caller.
    if (heldSaves_ > 0) {
        savePending_ = true;
        return true;
    }
    // Cleared before the write, so a failed save is not tried again by itself: the next change
    // that calls SaveData writes the whole record, this change included.
    savePending_ = false;
    if (!Files().SaveToJSON(storageDetails, FileName)) {
        engine::Log::Error("The game was not saved; the last save on disk is kept");
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the preference at its earlier
    // value.
    MirrorCoins();
    return true;
}

void StorageManager::MirrorCoins() {
    engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    if (prefs && prefs->GetInt("Coins", 0) != storageDetails.totalCoins)
        prefs->SetInt("Coins", storageDetails.totalCoins);
}

void StorageManager::UpdateCoins(int delta) {
    // In 64 bits, so a large gain cannot wrap the total round to a negative number.
    const std::int64_t total = std::clamp<std::int64_t>(
        std::int64_t{storageDetails.totalCoins} + delta, 0, std::numeric_limits<int>::max());
    // Spending more than there is takes the total to 0 and is not refused: 50 coins with a delta
    // of -80 give 0, not -30. A caller that must refuse such a purchase has to compare the total
    // first.
    storageDetails.totalCoins = static_cast<int>(total);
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

// The item must not be null: its Name is read in the search, and ToJson follows every stored
// pointer.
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

// The save runs even if no record had that name.
void StorageManager::RemovePlayerItemData(const InventoryItem& item) {
    std::erase_if(storageDetails.playerInventoryItems,
                  [&](const auto& stored) { return stored->Name == item.Name; });
    SaveData();
}

// Matched by uniqueID, not by name as the bag's records are, so two dropped items of one kind keep
// separate records.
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

// Rewrites the whole file on each call unless a OneSave is held, so it is not meant for every
// frame.
void StorageManager::SaveDayOfTimeValue(float time) {
    storageDetails.TimeOfDay = time;
    SaveData();
}

}  // namespace game
