#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The one floating card of doors and windows: the object's state and, while it is locked, the
// lockpicking level and the tool it asks for. Whoever shows it places it and shows or hides its
// object.
class HouseItemDetailHandler : public engine::Component {
public:
    // A requirement the player meets, and one not met: a light red, since pure red is hard to
    // read on the card's dark face.
    static constexpr glm::vec4 MetColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 UnmetColor{1.0f, 0.45f, 0.4f, 1.0f};

    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> unlockLvlTxt;
    engine::Ref<engine::Text> toolRequireTxt;
    engine::Ref<engine::Image> unlockLvlImg;
    engine::Ref<engine::Image> toolRequireImg;
    // The two requirement rows.
    engine::Ref<engine::SceneObject> unlockLvlObj;
    engine::Ref<engine::SceneObject> toolRequireObj;

    // Both requirement rows show only when a tool is named. Each requirement reads white when
    // the player meets it and red when not.
    void SetDetails(const std::string& name, const std::string& unlockLvl,
                    const std::string& toolName, bool isReuireLvlAvailable,
                    bool isRequireToolEquipe);
    // Puts the card `forwardOffset` metres out from the object's plane on the viewer's side and
    // `upOffset` metres up the object, turned with the object so that it faces that side.
    void PlaceBeside(const engine::Transform& object, const glm::vec3& viewer, float forwardOffset,
                     float upOffset);
};

}  // namespace game
