/*
 * Turns the saved game's record into JSON and back, with the same keys on both sides. Reading goes
 * through a JsonFields that keeps track of problems, and the list loops stop once there is one.
 * The record is returned even then, possibly half filled, so the caller must check fields.Ok()
 * before using it.
 */
#include "game/frame/StorageDetails.h"

#include "game/frame/JsonFields.h"

namespace game {

nlohmann::ordered_json StorageDetails::ToJson() const {
    nlohmann::ordered_json json;
    json["totalCoins"] = totalCoins;
    json["totalLevels"] = totalLevels;
    json["playerDestination"] = static_cast<int>(playerDestination);
    json["TimeOfDay"] = JsonFields::Float(TimeOfDay);
    // Set to an array first so that an empty list is saved as [] and not null. Fill `items` before
    // adding the next key: ordered_json keeps its members in a vector, and growing it can leave
    // this reference dangling.
    nlohmann::ordered_json& items = json["playerInventoryItems"] = nlohmann::ordered_json::array();
    for (const auto& item : playerInventoryItems) items.push_back(item->ToJson());
    nlohmann::ordered_json& dropped = json["environmentIniItems"] = nlohmann::ordered_json::array();
    for (const auto& item : environmentIniItems) dropped.push_back(item.ToJson());
    json["handInventoryItems"] = handInventoryItems;
    return json;
}

StorageDetails StorageDetails::FromJson(JsonFields& fields) {
    StorageDetails details;
    fields.Read("totalCoins", details.totalCoins);
    fields.Read("totalLevels", details.totalLevels);
    int destination = 0;
    fields.Read("playerDestination", destination);
    // Any stored location is replaced by the start location on load, so it is not checked here.
    details.playerDestination = static_cast<PlayerDestination>(destination);
    fields.Read("TimeOfDay", details.TimeOfDay);

    if (const nlohmann::ordered_json* items = fields.Array("playerInventoryItems")) {
        for (std::size_t i = 0; i < items->size() && fields.Ok(); ++i) {
            JsonFields element = fields.Element((*items)[i], "playerInventoryItems", i);
            details.playerInventoryItems.push_back(
                std::make_shared<InventoryItem>(InventoryItem::FromJson(element)));
            // Carries the element's state back to `fields`, which the loop condition checks;
            // without it a bad element would go unnoticed here.
            fields.Adopt(element);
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
                // The index goes into the path, so a number in third place is reported as
                // handInventoryItems[2].
                fields.Fail("handInventoryItems[" + std::to_string(i) + "]", "is not a string");
            }
        }
    }
    return details;
}

}  // namespace game
