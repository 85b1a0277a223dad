#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/EnvironmentIniItems.h"
#include "game/frame/FileHandler.h"
#include "game/frame/InventoryItem.h"
#include "game/frame/StorageDetails.h"
#include "game/items/HouseItemType.h"

namespace game {

// Owns the saved game of the gameplay scene: reads "StorageData.json" when it is created and
// rewrites the whole file after every change. Other components read `storageDetails` directly
// and change it only through the operations below.
//
// A save that fails (full disk, read-only folder) is logged; the change stays in memory, the
// file on disk keeps the last good save, and play goes on.
class StorageManager : public engine::Component {
public:
    static constexpr std::string_view FileName = "StorageData.json";

    // Holds back the saves of every change made while it lives and writes the record once, when
    // the outermost one ends: a change of the game made of several steps (a sale takes a unit out
    // of the bag and the hand slots and pays for it) is on disk whole or not at all. Null holds
    // nothing back. Main thread only; keep it on the stack of the change.
    class OneSave {
    public:
        explicit OneSave(StorageManager* storage);
        ~OneSave();
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;

    private:
        StorageManager* storage_;
    };

    StorageDetails storageDetails;

    // Replaces the record by the file's, or by its backup's; the default record when neither
    // holds a usable saved game. False then: a new game.
    bool GetData();
    // Writes the whole record (later, while a OneSave is held); false when it could not be
    // written. Once written, the coin total is mirrored in the preference "Coins".
    bool SaveData();

    // Adds `delta` coins (negative to spend); the total stays within 0 and the int maximum. Also
    // written to the preference "Coins" (after the save, which is the one that counts) when
    // preferences are registered, and shown on the display's coin counter.
    void UpdateCoins(int delta);
    // The stored list becomes these very records (shared with the bag, not copies).
    void SetAllPlayerItemsData(const std::vector<std::shared_ptr<InventoryItem>>& items);
    // Replaces the last stored record with the same Name, or appends.
    void SetPlayerItemData(std::shared_ptr<InventoryItem> item);
    // Removes every stored record with the same Name.
    void RemovePlayerItemData(const InventoryItem& item);
    // Replaces the last stored record with the same uniqueID, or appends.
    void SetEnvItemData(const EnvironmentIniItems& item);
    // Removes the stored record with the same uniqueID (every one, should the file hold copies:
    // the item must not come back).
    void RemoveEnvItemData(const EnvironmentIniItems& item);
    void SetHandInventoryItemsData(const std::vector<std::string>& names);
    void SaveDayOfTimeValue(float time);

protected:
    // Loads the record from the engine's data folder and applies the start rules: a time of day
    // of 0 or less is 19 h, and the player always starts in the City. The preference "Coins"
    // is brought in line with the saved total.
    void OnCreate() override;
    // Restores the world from the record, in this order: the player's bag rebuilds itself from the
    // saved list (stacks it cannot take stay in the record, with a warning), the items manager puts
    // the dropped items back where they lay, the hand slots get their names back, the display shows
    // the coins, the game manager places the player at the saved location (always the City, at
    // the wheel of the own car), and the clock is set to the saved time.
    void OnFirstFrame() override;

private:
    // The file layer over the data folder the host registered.
    [[nodiscard]] FileHandler Files() const;
    void MirrorCoins();

    int heldSaves_ = 0;
    bool savePending_ = false;
};

}  // namespace game
