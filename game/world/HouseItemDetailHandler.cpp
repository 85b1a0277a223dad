#include "game/world/HouseItemDetailHandler.h"

#include <glm/glm.hpp>

namespace game {
namespace {

const glm::vec4 kMetColor{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kUnmetColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void HouseItemDetailHandler::SetDetails(const std::string& name, const std::string& unlockLvl,
                                        const std::string& toolName, bool isReuireLvlAvailable,
                                        bool isRequireToolEquipe) {
    if (nameTxt) nameTxt->text = name;
    if (unlockLvlTxt) unlockLvlTxt->text = unlockLvl;
    if (toolRequireTxt) toolRequireTxt->text = toolName;

    const bool showRequirements = !toolName.empty();
    if (unlockLvlObj) unlockLvlObj->SetActive(showRequirements);
    if (toolRequireObj) toolRequireObj->SetActive(showRequirements);

    const glm::vec4& toolColor = isRequireToolEquipe ? kMetColor : kUnmetColor;
    if (toolRequireTxt) toolRequireTxt->color = toolColor;
    if (toolRequireImg) toolRequireImg->color = toolColor;
    const glm::vec4& levelColor = isReuireLvlAvailable ? kMetColor : kUnmetColor;
    if (unlockLvlTxt) unlockLvlTxt->color = levelColor;
    if (unlockLvlImg) unlockLvlImg->color = levelColor;
}

}  // namespace game
