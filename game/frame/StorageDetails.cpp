/*
 * Turns the saved-game record into one JSON object and back, and sums it up in a line for the log.
 * Reading goes through a JsonFields, which holds the problem found: the element loops stop once it
 * is no longer Ok, so the returned record may be only partly filled and the caller must test
 * `fields` before using it. Keys that are not recognised pass through otherKeys, which reading
 * fills and writing adds at the end.
 */
#include "game/frame/StorageDetails.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "game/frame/JsonFields.h"

namespace game {
namespace {

// The keys ToJson writes itself; FromJson puts every other key in otherKeys. A newly saved field
// needs its key here too, or it would also be collected, and counted by Summary, as an unknown
// one.
constexpr std::array<std::string_view, 7> kKeys = {
    "totalCoins",           "totalLevels",         "playerDestination", "TimeOfDay",
    "playerInventoryItems", "environmentIniItems", "handInventoryItems"};

}  // namespace

nlohmann::ordered_json StorageDetails::ToJson() const {
    nlohmann::ordered_json json;
    json["totalCoins"] = totalCoins;
    json["totalLevels"] = totalLevels;
    json["playerDestination"] = static_cast<int>(playerDestination);
    json["TimeOfDay"] = JsonFields::Float(TimeOfDay);
    // An ordered_json object stores its members in a vector, so adding a key can move the earlier
    // ones. This reference is therefore filled before the next key is added and must not be used
    // after that.
    nlohmann::ordered_json& items = json["playerInventoryItems"] = nlohmann::ordered_json::array();
    for (const auto& item : playerInventoryItems) items.push_back(item->ToJson());
    for (const auto& item : unplacedInventoryItems) items.push_back(item->ToJson());
    nlohmann::ordered_json& dropped = json["environmentIniItems"] = nlohmann::ordered_json::array();
    for (const auto& item : environmentIniItems) dropped.push_back(item.ToJson());
    json["handInventoryItems"] = handInventoryItems;
    // The record's own fields win: an unknown key is added only if nothing above has written that
    // name.
    for (const auto& [key, value] : otherKeys.items()) {
        if (!json.contains(key)) json[key] = value;
    }
    return json;
}

StorageDetails StorageDetails::FromJson(JsonFields& fields) {
    StorageDetails details;
    fields.ReadNotNegative("totalCoins", details.totalCoins);
    fields.Read("totalLevels", details.totalLevels);
    int destination = 0;
    fields.Read("playerDestination", destination);
    // Any stored location is replaced by the start location on load, so it is not checked here.
    details.playerDestination = static_cast<PlayerDestination>(destination);
    fields.Read("TimeOfDay", details.TimeOfDay);

    if (const nlohmann::ordered_json* items = fields.Array("playerInventoryItems")) {
        // The bag keeps its totals in ints: stacks that together pass them would wrap round.
        std::int64_t units = 0;
        std::int64_t value = 0;
        for (std::size_t i = 0; i < items->size() && fields.Ok(); ++i) {
            JsonFields element = fields.Element((*items)[i], "playerInventoryItems", i);
            const auto item = std::make_shared<InventoryItem>(InventoryItem::FromJson(element));
            fields.Adopt(element);
            units += item->Quantity;
            value += item->SalePrice;
            // Two stacks of 2,000,000,000 units each pass the reader singly but add up to
            // 4,000,000,000, above the int maximum of 2,147,483,647, and fail here. Testing Ok
            // first keeps a problem already found from being followed by one about the totals.
            if (fields.Ok() && (units > std::numeric_limits<int>::max() ||
                                value > std::numeric_limits<int>::max())) {
                fields.Fail("playerInventoryItems",
                            "holds more units or coins than a whole number can count");
            }
            details.playerInventoryItems.push_back(item);
        }
    }
    if (const nlohmann::ordered_json* dropped = fields.Array("environmentIniItems")) {
        for (std::size_t i = 0; i < dropped->size() && fields.Ok(); ++i) {
            JsonFields element = fields.Element((*dropped)[i], "environmentIniItems", i);
            details.environmentIniItems.push_back(EnvironmentIniItems::FromJson(element));
            fields.Adopt(element);
        }
    }
    if (const nlohmann::ordered_json* hand = fields.Array("handInventoryItems")) {
        for (std::size_t i = 0; i < hand->size() && fields.Ok(); ++i) {
            const nlohmann::ordered_json& name = (*hand)[i];
            if (name.is_string()) {
                details.handInventoryItems.push_back(name.get<std::string>());
            } else {
                // The index counts from 0: a number as the third entry is reported at
                // handInventoryItems[2].
                fields.Fail("handInventoryItems[" + std::to_string(i) + "]", "is not a string");
            }
        }
    }
    // Unknown keys are gathered only from a file that read without a problem.
    if (fields.Ok()) {
        for (const auto& [key, value] : fields.Whole().items()) {
            if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
                details.otherKeys[key] = value;
        }
    }
    return details;
}

// Unplaced stacks count in the stack total but not in the boot figure: three bag stacks, one of
// them with IsInventoryItem false, and one unplaced stack give "4 stacks (1 in the boot)".
std::string StorageDetails::Summary() const {
    int boot = 0;
    for (const auto& item : playerInventoryItems)
        if (!item->IsInventoryItem) ++boot;
    return fmt::format(
        "{} coins, level {}, {} stacks ({} in the boot), {} dropped items, {} hand slot names{}",
        totalCoins, totalLevels, playerInventoryItems.size() + unplacedInventoryItems.size(), boot,
        environmentIniItems.size(), handInventoryItems.size(),
        otherKeys.empty() ? "" : fmt::format(", {} other keys", otherKeys.size()));
}

}  // namespace game
