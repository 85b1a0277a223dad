/*
 * Makes the pause menu from its template and returns the root's handler; the scene used is the
 * canvas's own.
 */
#include "content/PauseMenuPanel.h"

#include "content/PanelTemplate.h"
#include "game/ui/PauseMenuHandler.h"

namespace content {

game::PauseMenuHandler& BuildPauseMenuPanel(engine::Scene& /*scene*/,
                                            engine::SceneObject& hudCanvas) {
    return PanelHandler<game::PauseMenuHandler>(
        InstantiatePanel(hudCanvas, "templates/ui/PauseMenu.json", "pauseMenu"));
}

}  // namespace content
