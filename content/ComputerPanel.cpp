/*
 * Creates the computer's panel under the display's canvas from its template file, which holds the
 * layout, and returns the panel's typed handler.
 */
#include "content/ComputerPanel.h"

#include "content/PanelTemplate.h"
#include "game/economy/ComputerPanelHandler.h"

namespace content {

game::ComputerPanelHandler& BuildComputerPanel(engine::Scene& /*scene*/,
                                               engine::SceneObject& hudCanvas) {
    return PanelHandler<game::ComputerPanelHandler>(
        InstantiatePanel(hudCanvas, "templates/ui/Computer.json", "computerPanelHandler"));
}

}  // namespace content
