/*
 * Instantiates the inventory panel from its JSON template under the HUD canvas and returns its
 * handler; the scene argument is not used.
 */
#include "content/InventoryScreen.h"

#include "content/PanelTemplate.h"
#include "game/items/PlayerInventoryUIHandler.h"

namespace content {

game::PlayerInventoryUIHandler& BuildInventoryScreen(engine::Scene& /*scene*/,
                                                     engine::SceneObject& hudCanvas) {
    return PanelHandler<game::PlayerInventoryUIHandler>(InstantiatePanel(
        hudCanvas, "templates/ui/InventoryScreen.json", "playerInventoryUIHandler"));
}

}  // namespace content
