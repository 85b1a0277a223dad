/*
 * On its first frame this hands the loading bar four steps (the menu music, two tips, then the
 * main menu scene) and returns, so the loading controller runs the splash from there on.
 */
#include "game/frame/SplashHandler.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/LoadingController.h"
#include "game/services/AdsHandler.h"

namespace game {

void SplashHandler::OnFirstFrame() {
    AdsHandler::SetCurrentScene(CurrentSceneEnum::Splash);
    LoadingController* loading = LoadingController::Instance.Get();
    if (!loading) {
        engine::Log::Error("The splash has no loading bar to run; add a LoadingController");
        return;
    }
    // Each tip step looks the bar up again when it runs, as it may be gone by then; without a bar
    // or a text field it does nothing.
    const auto showTip = [](const char* tip) {
        return [tip] {
            if (LoadingController* bar = LoadingController::Instance.Get(); bar && bar->tipTxt) {
                bar->tipTxt->text = tip;
            }
        };
    };
    engine::Engine* engine = &GetEngine();
    std::vector<LoadingController::StagedStep> steps{
        [] { SoundCollection::PlayMusic(SoundId::MainMenuBG); },
        showTip(FirstTip),
        showTip(SecondTip),
        [engine] { engine->Scenes().LoadScene("MainMenu"); },
    };
    loading->LoadingValuesHandling(Duration, std::move(steps));
}

}  // namespace game
