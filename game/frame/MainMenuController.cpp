#include "game/frame/MainMenuController.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/MethodTable.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/LoadingController.h"

namespace game {
namespace {

[[maybe_unused]] const bool kMainMenuControllerMethods =
    engine::MethodTable::Register<MainMenuController>(
        {{"PlayBtnClick", &MainMenuController::PlayBtnClick},
         {"OpenSettingPnl", &MainMenuController::OpenSettingPnl},
         {"QuitApplicationBtnClic", &MainMenuController::QuitApplicationBtnClic},
         {"PrivacyPolicyBtnClick", &MainMenuController::PrivacyPolicyBtnClick},
         {"UpdateCoinTxt", &MainMenuController::UpdateCoinTxt}});

}  // namespace

void MainMenuController::OnFirstFrame() {
    const engine::Preferences* prefs = GetEngine().Systems().Get<engine::Preferences>();
    UpdateCoinTxt(prefs ? prefs->GetInt("Coins", 0) : 0);
    SoundCollection::PlayMusic(SoundId::MainMenuBG);
}

void MainMenuController::UpdateCoinTxt(int coins) {
    if (totalCoinsTxt) totalCoinsTxt->text = fmt::format("${}", coins);
}

void MainMenuController::PlayBtnClick() {
    SoundCollection::PlayEffect(SoundId::Click);
    engine::Engine* engine = &GetEngine();
    const auto loadGamePlay = [engine] { engine->Scenes().LoadScene("GamePlay"); };
    if (LoadingController* loading = LoadingController::Instance.Get()) {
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
