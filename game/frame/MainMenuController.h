#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/SettingPanelHandler.h"

namespace game {

// The main menu: shows the coin total and runs the menu's buttons.
class MainMenuController : public engine::Component {
public:
    static constexpr float PlayLoadingDuration = 5.0f;

    // Shows the coin total.
    engine::Ref<engine::Text> totalCoinsTxt;
    // The volume settings, hidden until the settings button opens them.
    engine::Ref<SettingPanelHandler> settingPnlHandler;
    // The privacy-policy page, opened in the system's browser.
    std::string privacyPolicyUrl;

    // Loads the gameplay scene under a five-second loading bar (at once when there is no bar).
    void PlayBtnClick();
    // Shows the settings panel with the stored volumes.
    void OpenSettingPnl();
    void QuitApplicationBtnClic();
    void PrivacyPolicyBtnClick();
    // Shows `coins` as "$" and the number.
    void UpdateCoinTxt(int coins);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace game
