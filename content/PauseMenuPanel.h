#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class PauseMenuHandler;
}

namespace content {

// The pause menu under `hudCanvas`: "pauseMenu", always active, with its handler, and in it the
// panel "pauseMenuPnl" (hidden until Esc) over the whole screen with the buttons "resumeBtn",
// "pauseSettingsBtn", "pauseMainMenuBtn" and "quitBtn". Built last, so it is drawn above the
// display and its other panels.
game::PauseMenuHandler& BuildPauseMenuPanel(engine::Scene& scene, engine::SceneObject& hudCanvas);

}  // namespace content
