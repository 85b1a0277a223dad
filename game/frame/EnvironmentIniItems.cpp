/*
 * Converts a dropped item's record to and from JSON, using the same keys both ways. Reading goes
 * through JsonFields, with a nested reader each for position and rotation.
 */
#include "game/frame/EnvironmentIniItems.h"

#include "game/frame/JsonFields.h"

namespace game {

nlohmann::ordered_json EnvironmentIniItems::ToJson() const {
    nlohmann::ordered_json json;
    json["uniqueID"] = uniqueID;
    json["itemName"] = itemName;
    json["lastPos"] = {{"x", JsonFields::Float(lastPos.x)},
                       {"y", JsonFields::Float(lastPos.y)},
                       {"z", JsonFields::Float(lastPos.z)}};
    // Written by member name, so glm's constructor order, which puts w first, plays no part in the
    // saved form.
    json["lastRot"] = {{"x", JsonFields::Float(lastRot.x)},
                       {"y", JsonFields::Float(lastRot.y)},
                       {"z", JsonFields::Float(lastRot.z)},
                       {"w", JsonFields::Float(lastRot.w)}};
    return json;
}

EnvironmentIniItems EnvironmentIniItems::FromJson(JsonFields& fields) {
    EnvironmentIniItems item;
    fields.Read("uniqueID", item.uniqueID);
    fields.Read("itemName", item.itemName);
    // When there is no object to read, the struct's default stays: the origin here, the identity
    // for the rotation below.
    if (const nlohmann::ordered_json* pos = fields.Object("lastPos")) {
        JsonFields vector = fields.Nested(*pos, "lastPos");
        vector.Read("x", item.lastPos.x);
        vector.Read("y", item.lastPos.y);
        vector.Read("z", item.lastPos.z);
        // The caller checks only the outer `fields`, so the nested reader has to be handed back to
        // it.
        fields.Adopt(vector);
    }
    if (const nlohmann::ordered_json* rot = fields.Object("lastRot")) {
        JsonFields quaternion = fields.Nested(*rot, "lastRot");
        quaternion.Read("x", item.lastRot.x);
        quaternion.Read("y", item.lastRot.y);
        quaternion.Read("z", item.lastRot.z);
        quaternion.Read("w", item.lastRot.w);
        fields.Adopt(quaternion);
    }
    return item;
}

}  // namespace game
