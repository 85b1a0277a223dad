#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/frame/EnvironmentIniItems.h"
#include "game/frame/InventoryItem.h"
#include "game/frame/PlayerDestination.h"

namespace game {

class JsonFields;

// The saved game: everything the player has gained, as one record. A new game is the default
// record (after the load rules of StorageManager).
struct StorageDetails {
    int totalCoins = 0;   // never below 0; mirrored in the preference "Coins"
    int totalLevels = 0;  // the player's level
    PlayerDestination playerDestination = PlayerDestination::Home;
    float TimeOfDay = 0.0f;  // hours
    // The bag's own records, in the bag's order; never null.
    std::vector<std::shared_ptr<InventoryItem>> playerInventoryItems;
    std::vector<EnvironmentIniItems> environmentIniItems;
    std::vector<std::string> handInventoryItems;  // item names, in slot order

    // The saved form: one object with the fields above as keys, in that order, enumerations as
    // their integer values.
    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // Missing keys keep the defaults; the first wrong value is a problem in `fields`.
    [[nodiscard]] static StorageDetails FromJson(JsonFields& fields);
};

}  // namespace game
