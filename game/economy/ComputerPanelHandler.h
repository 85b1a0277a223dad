#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/ComputerPanelType.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ComputerBlackBayPanelHandler;
class ComputerThiefToolPanelHandler;
class RentAThugPnl;

// The home computer's full-screen panel: a row of tab buttons over the tool shop, the rent-a-thug
// board or the coming-soon panel.
class ComputerPanelHandler : public engine::Component {
public:
    static constexpr int kTabCount = 5;

    ComputerPanelType computerPanelType = ComputerPanelType::thiefToolPanel;
    engine::Ref<ComputerThiefToolPanelHandler> computerThiefToolPanelHandler;
    engine::Ref<ComputerBlackBayPanelHandler> computerBlackBayPanelHandler;
    engine::Ref<RentAThugPnl> rentAThugPnl;
    engine::Ref<engine::SceneObject> comingSoonPnl;
    std::array<engine::Ref<engine::Button>, kTabCount> computerPanelBtns;
    std::array<engine::Ref<engine::Text>, kTabCount> computerPanelBtnsTxt;
    std::string computerPanelBtnSelectionSP;

    // Opens that tab and shows the panel.
    void OpenComputerPanel(ComputerPanelType type);
    // Bound to the tab buttons: the open tab closes and tab `btnIndex` opens.
    void ClickOnPanelBtn(int btnIndex);
    void RentAThugPnlEnableBtn();
    // Bound to the close button.
    void CloseComputerPanel();

private:
    void StyleTabs(int selected);
    void CloseOpenTab();
};

}  // namespace game
