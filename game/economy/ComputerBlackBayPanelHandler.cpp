/*
 * Shows or hides the handler's own object; on opening, every button gets the unselected sprite
 * before the first is marked, since the reverse order would wipe the mark.
 */
#include "game/economy/ComputerBlackBayPanelHandler.h"

#include "engine/core/SceneObject.h"

namespace game {

void ComputerBlackBayPanelHandler::EnablePanel() {
    Owner().SetActive(true);
    for (const auto& face : blackBayMenuBtnsImg) {
        if (face) face->sprite = blackBayMenuBtnUnSelectionSP;
    }
    if (!blackBayMenuBtnsImg.empty() && blackBayMenuBtnsImg.front())
        blackBayMenuBtnsImg.front()->sprite = blackBayMenuBtnSelectionSP;
}

void ComputerBlackBayPanelHandler::ClosePanel() {
    Owner().SetActive(false);
}

}  // namespace game
