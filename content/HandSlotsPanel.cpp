/*
 * Instantiates the strip's template under the display's canvas and returns its handler through
 * PanelHandler; the scene parameter is there but not used.
 */
#include "content/HandSlotsPanel.h"

#include "content/PanelTemplate.h"
#include "game/items/InHandInventoryHandlerNew.h"

namespace content {

game::InHandInventoryHandlerNew& BuildHandSlotsPanel(engine::Scene& /*scene*/,
                                                     engine::SceneObject& hudCanvas) {
    return PanelHandler<game::InHandInventoryHandlerNew>(
        InstantiatePanel(hudCanvas, "templates/ui/HandSlots.json", "inHandInventoryHandler"));
}

}  // namespace content
