#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The pause menu of the gameplay scene, opened and closed with Esc (or a gamepad's start
// button). While it is open the game's clock stands still (time scale 0), the player takes no
// input and the mouse is let go. Its buttons resume, open the settings (the menu comes back when
// they close), return to the main menu or quit. Sits on an object that stays active; the panel
// it shows is `pauseMenuPnl`.
class PauseMenuHandler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pauseMenuPnl;

    [[nodiscard]] bool IsPaused() const { return paused_; }
    void OpenPauseMenu();
    void ResumeGame();
    void OpenSettings();
    void GotoMainMenu();
    void QuitGame();

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    // Time and input back as they were, the panel hidden.
    void Unpause();

    bool paused_ = false;
    bool inSettings_ = false;
    float timeScaleBefore_ = 1.0f;
};

}  // namespace game
