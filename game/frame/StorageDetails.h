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

    // Not keys of their own. Stacks of the file that the bag could not take back (over its
    // limits): still the player's, so they are saved after the bag's own in
    // "playerInventoryItems" and offered to the bag again on the next start.
    std::vector<std::shared_ptr<InventoryItem>> unplacedInventoryItems;
    // Keys of the file that this version does not know, kept as they were and written after the
    // others, so a newer version's progress survives a run of this one.
    nlohmann::ordered_json otherKeys = nlohmann::ordered_json::object();

    // The saved form: one object with the fields above as keys, in that order, enumerations as
    // their integer values.
    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // Missing keys keep the defaults; the first wrong value is a problem in `fields`: a negative
    // coin total, count, weight or price, or stacks whose units or prices together pass the int
    // range.
    [[nodiscard]] static StorageDetails FromJson(JsonFields& fields);
    // One line for the log: what the record holds.
    [[nodiscard]] std::string Summary() const;
};

}  // namespace game
