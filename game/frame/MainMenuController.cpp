/*
 * Sets up the main menu and answers its buttons. The scene is reported to the ads code at
 * creation, while the coin total, music and banner wait for the first frame. Preferences, the ads
 * handler, the app and the loading screen are looked up when needed and may be absent: the coins
 * then show as 0, the ad or app step is skipped, and the game scene loads directly.
 */
#include "game/frame/MainMenuController.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Preferences.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/LoadingController.h"
#include "game/services/AdRequests.h"
#include "game/services/AdsHandler.h"
#include "game/services/FarwaterDataManager.h"

namespace game {
void MainMenuController::OnCreate() {
    AdsHandler::SetCurrentScene(CurrentSceneEnum::MainMenu);
}

void MainMenuController::OnFirstFrame() {
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    UpdateCoinTxt(prefs ? prefs->GetInt("Coins", 0) : 0);
    SoundCollection::PlayMusic(SoundId::MainMenuBG);
    if (AdsHandler::Instance) AdsHandler::Instance->ShowSmartBanner();
}

void MainMenuController::UpdateCoinTxt(int coins) {
    if (totalCoinsTxt) totalCoinsTxt->text = fmt::format("${}", coins);
}

void MainMenuController::PlayBtnClick() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (FarwaterDataManager::Instance &&
        FarwaterDataManager::Instance->_ServerGameData.isAdShowOnPlayBtn) {
        AdRequests::Interstitial("MainMenu_Play_Button_Click");
    }
    // The step captures the engine and not this component, so it does not depend on the menu still
    // existing when the bar gets round to running it.
    engine::Engine* engine = &GetEngine();
    const auto loadGamePlay = [engine] { engine->Scenes().LoadScene("GamePlay"); };
    if (LoadingController* loading = LoadingController::Instance.Get()) {
        // With a single step the threshold is 1 / (1 + 1), so the scene load is started once the
        // bar is half full, and the bar goes on filling over the new scene.
        loading->LoadingValuesHandling(PlayLoadingDuration, {loadGamePlay});
    } else {
        loadGamePlay();
    }
}

void MainMenuController::OpenSettingPnl() {
    SettingPanelHandler::Open(settingPnlHandler.Get());
}

void MainMenuController::QuitApplicationBtnClic() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (engine::App* app = GetEngine().Systems().Get<engine::App>()) app->RequestQuit();
}

void MainMenuController::PrivacyPolicyBtnClick() {
    SoundCollection::PlayEffect(SoundId::Click);
    // The app refuses anything but a web address and says why in the log.
    if (engine::App* app = GetEngine().Systems().Get<engine::App>()) app->OpenUrl(privacyPolicyUrl);
}

}  // namespace game
