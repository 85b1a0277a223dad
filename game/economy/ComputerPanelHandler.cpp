/*
 * Switches the computer screen between its five tabs and keeps the tab buttons in step. The stored
 * tab type is the shared state: opening writes it, and closing reads it to know which panel to
 * hide. A tab switch therefore closes first and opens second, while the close button only closes
 * and then hides the whole panel.
 */
#include "game/economy/ComputerPanelHandler.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundCollection.h"
#include "game/economy/ComputerThiefToolPanelHandler.h"
#include "game/economy/RentAThugPnl.h"
#include "game/services/AdRequests.h"

namespace game {
namespace {

const glm::vec4 kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ComputerPanelHandler::OpenComputerPanel(ComputerPanelType type) {
    // Recorded before the panel is looked up, so a tab whose panel is missing still counts as the
    // open one; closing tests the reference again.
    computerPanelType = type;
    switch (type) {
        case ComputerPanelType::thiefToolPanel:
            if (computerThiefToolPanelHandler) {
                computerThiefToolPanelHandler->EnablePlayerInventory();
            } else {
                engine::Log::Warning("The computer has no tool shop to open");
            }
            break;
        case ComputerPanelType::rentAThugPanel:
            if (rentAThugPnl) {
                rentAThugPnl->EnablePanel();
            } else {
                engine::Log::Warning("The computer has no rent-a-thug board to open");
            }
            break;
        case ComputerPanelType::blackBayPanel:
        case ComputerPanelType::stealYourForumsPanel:
        case ComputerPanelType::houseRipoffPanel:
            // Three tabs share this one panel, so moving between them hides it and shows it again.
            SetActive(comingSoonPnl, true);
            break;
    }
    // The enum value doubles as the button index: rentAThugPanel is 3, so the fourth button is
    // highlighted.
    StyleTabs(static_cast<int>(type));
    Owner().SetActive(true);
}

void ComputerPanelHandler::ClickOnPanelBtn(int btnIndex) {
    SoundCollection::PlayEffect(SoundId::Click);
    // The bound check must come before the cast below, and a bad index leaves the open tab as it
    // was.
    if (btnIndex < 0 || btnIndex >= kTabCount) {
        engine::Log::Warning("The computer has no tab {}", btnIndex);
        return;
    }
    // Must come before the open call, which overwrites the type that says what to close; in the
    // other order the old panel would stay visible under the new one.
    CloseOpenTab();
    OpenComputerPanel(static_cast<ComputerPanelType>(btnIndex));
}

void ComputerPanelHandler::RentAThugPnlEnableBtn() {
    ClickOnPanelBtn(static_cast<int>(ComputerPanelType::rentAThugPanel));
}

void ComputerPanelHandler::CloseComputerPanel() {
    SoundCollection::PlayEffect(SoundId::Click);
    AdRequests::InterstitialWhenCool("Close_Computer_Panel");
    CloseOpenTab();
    Owner().SetActive(false);
}

void ComputerPanelHandler::StyleTabs(int selected) {
    for (int i = 0; i < kTabCount; ++i) {
        const bool open = i == selected;
        if (const engine::Button* button = computerPanelBtns[i].Get()) {
            if (auto* face = button->GetComponent<engine::Image>()) {
                face->sprite = open ? computerPanelBtnSelectionSP : std::string();
                face->color = open ? kWhite : kBlack;
            }
        }
        // The label takes the opposite colour of its button face: black on white for the open tab,
        // white on black for the others.
        if (computerPanelBtnsTxt[i]) computerPanelBtnsTxt[i]->color = open ? kBlack : kWhite;
    }
}

void ComputerPanelHandler::CloseOpenTab() {
    switch (computerPanelType) {
        case ComputerPanelType::thiefToolPanel:
            if (computerThiefToolPanelHandler)
                computerThiefToolPanelHandler->ClosePlayerInventory();
            break;
        case ComputerPanelType::rentAThugPanel:
            if (rentAThugPnl) rentAThugPnl->ClosePanel();
            break;
        case ComputerPanelType::blackBayPanel:
        case ComputerPanelType::stealYourForumsPanel:
        case ComputerPanelType::houseRipoffPanel:
            SetActive(comingSoonPnl, false);
            break;
    }
}

}  // namespace game
