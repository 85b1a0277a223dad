#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace game {

class JsonFields;

// An item the player dropped into the world, kept so it is put back where it lay on the next
// start.
struct EnvironmentIniItems {
    std::string uniqueID;  // the world item's identifier: the key of the record
    std::string itemName;  // selects the item data when the item is recreated
    glm::vec3 lastPos{0.0f};
    // Identity rather than the all-zero quaternion, which is no rotation at all.
    glm::quat lastRot{1.0f, 0.0f, 0.0f, 0.0f};

    // The saved form: "uniqueID", "itemName", "lastPos" {x, y, z}, "lastRot" {x, y, z, w}.
    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    [[nodiscard]] static EnvironmentIniItems FromJson(JsonFields& fields);
};

}  // namespace game
