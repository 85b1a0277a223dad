/*
 * Runs the pause on two flags, paused_ and inSettings_, with OnFrame polling the input and driving
 * both. Resuming, leaving for the main menu and being disabled all go through Unpause, which puts
 * back the time scale that OpenPauseMenu saved. The settings panel sends nothing here when it
 * closes, so OnFrame watches whether its object is still active and then shows the menu again.
 */
#include "game/ui/PauseMenuHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/App.h"
#include "game/audio/SoundCollection.h"
#include "game/frame/SingletonManager.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/player/PlayerScriptsContainer.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/SettingPanelHandler.h"

namespace game {
namespace {

FPSControllerNewInputs* PlayerController() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    return registry && registry->mainPlayer ? registry->mainPlayer->fpsController.Get() : nullptr;
}

engine::SceneObject* SettingsPanel() {
    const CanvasManager* display = CanvasManager::Current();
    return display && display->settingPnlHandler ? &display->settingPnlHandler->Owner() : nullptr;
}

}  // namespace

void PauseMenuHandler::OnFrame() {
    const engine::Keyboard* keyboard = GetEngine().Systems().Get<engine::Keyboard>();
    const engine::Gamepad* pad = GetEngine().Systems().Get<engine::Gamepad>();
    const bool toggle = (keyboard && keyboard->WasPressedThisFrame("escape")) ||
                        (pad && pad->WasPressedThisFrame("start"));
    if (toggle) {
        if (paused_) {
            ResumeGame();
        } else {
            OpenPauseMenu();
        }
        return;
    }
    // Back from the settings opened here: the menu shows again.
    if (paused_ && inSettings_) {
        const engine::SceneObject* settings = SettingsPanel();
        // A panel that is gone counts as closed, otherwise the menu would stay hidden while the
        // clock stands still.
        if (!settings || !settings->ActiveSelf()) {
            inSettings_ = false;
            if (pauseMenuPnl) pauseMenuPnl->SetActive(true);
        }
    }
}

void PauseMenuHandler::OnDisable() {
    // Leaving the scene paused must not leave the next one frozen.
    if (paused_) Unpause();
}

void PauseMenuHandler::OpenPauseMenu() {
    // A second call would save the stopped clock: with a scale of 1, the first call saves 1 and
    // sets 0, the second would save 0, and resuming would leave the game frozen.
    if (paused_) return;
    paused_ = true;
    engine::Time& time = GetEngine().GetTime();
    timeScaleBefore_ = time.TimeScale();
    time.SetTimeScale(0.0f);
    if (FPSControllerNewInputs* player = PlayerController()) player->SetInputPaused(true);
    if (pauseMenuPnl) pauseMenuPnl->SetActive(true);
    engine::Log::Info("Paused");
}

void PauseMenuHandler::ResumeGame() {
    if (!paused_) return;
    SoundCollection::PlayEffect(SoundId::Click);
    // Hidden directly rather than through CloseSettingPnl, so resuming plays one click and asks
    // for no advert.
    if (engine::SceneObject* settings = SettingsPanel(); settings && inSettings_)
        settings->SetActive(false);
    Unpause();
}

void PauseMenuHandler::Unpause() {
    paused_ = false;
    inSettings_ = false;
    // Callers check paused_ first, since otherwise this would write an outdated scale over the
    // current one.
    GetEngine().GetTime().SetTimeScale(timeScaleBefore_);
    if (FPSControllerNewInputs* player = PlayerController()) player->SetInputPaused(false);
    if (pauseMenuPnl) pauseMenuPnl->SetActive(false);
}

void PauseMenuHandler::OpenSettings() {
    CanvasManager* display = CanvasManager::Current();
    if (!paused_ || !display) return;
    display->OpenSettingPnl();
    // With no panel to wait for, the menu stays up and inSettings_ stays false.
    if (!SettingsPanel()) return;
    inSettings_ = true;
    if (pauseMenuPnl) pauseMenuPnl->SetActive(false);
}

void PauseMenuHandler::GotoMainMenu() {
    CanvasManager* display = CanvasManager::Current();
    if (!display) return;
    // The loading bar runs on the game's clock.
    if (paused_) Unpause();
    display->GotoMainMenu();
}

void PauseMenuHandler::QuitGame() {
    SoundCollection::PlayEffect(SoundId::Click);
    if (engine::App* app = GetEngine().Systems().Get<engine::App>()) app->RequestQuit();
}

}  // namespace game
