/*
 * Fills the shared card's texts, colours and rows, and stands it on the viewer's side of an
 * object. The two methods are independent, and neither shows the card's object, which DoorHandler
 * does after calling both.
 */
#include "game/world/HouseItemDetailHandler.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "game/world/ObjectSide.h"

namespace game {
void HouseItemDetailHandler::SetDetails(const std::string& name, const std::string& unlockLvl,
                                        const std::string& toolName, bool isReuireLvlAvailable,
                                        bool isRequireToolEquipe) {
    if (nameTxt) nameTxt->text = name;
    if (unlockLvlTxt) unlockLvlTxt->text = unlockLvl;
    if (toolRequireTxt) toolRequireTxt->text = toolName;

    // The tool name alone decides both rows, so a level without a usable tool still needs some
    // text here, such as DoorHandler's kTooHardToPick.
    const bool showRequirements = !toolName.empty();
    if (unlockLvlObj) unlockLvlObj->SetActive(showRequirements);
    if (toolRequireObj) toolRequireObj->SetActive(showRequirements);

    const glm::vec4& toolColor = isRequireToolEquipe ? MetColor : UnmetColor;
    if (toolRequireTxt) toolRequireTxt->color = toolColor;
    if (toolRequireImg) toolRequireImg->color = toolColor;
    const glm::vec4& levelColor = isReuireLvlAvailable ? MetColor : UnmetColor;
    if (unlockLvlTxt) unlockLvlTxt->color = levelColor;
    if (unlockLvlImg) unlockLvlImg->color = levelColor;
}

void HouseItemDetailHandler::PlaceBeside(const engine::Transform& object, const glm::vec3& viewer,
                                         float forwardOffset, float upOffset) {
    const glm::vec3 lift = upOffset * object.Up();
    const bool front = ObjectSide::IsInFront(object, viewer);
    // With an offset of 0.2, a viewer in front gets the card at +0.2 along Forward, one behind at
    // -0.2.
    const glm::vec3 out = (front ? forwardOffset : -forwardOffset) * object.Forward();
    glm::quat rotation = object.Rotation();
    // Multiplied on the right, the half turn is about the object's own up axis, so it holds for a
    // tilted object too.
    if (!front) rotation = rotation * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    GetTransform().SetPositionAndRotation(object.Position() + out + lift, rotation);
}

}  // namespace game
