#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The main menu: shows the coin total and runs the menu's buttons.
class MainMenuController : public engine::Component {
public:
    static constexpr float PlayLoadingDuration = 5.0f;

    // Shows the coin total.
    engine::Ref<engine::Text> totalCoinsTxt;
    // The privacy-policy page, opened in the system's browser.
    std::string privacyPolicyUrl;

    // Loads the gameplay scene under a five-second loading bar (at once when there is no bar).
    void PlayBtnClick();
    void QuitApplicationBtnClic();
    void PrivacyPolicyBtnClick();
    // Shows `coins` as "$" and the number.
    void UpdateCoinTxt(int coins);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace game
