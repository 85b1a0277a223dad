/*
 * Instantiates the sell screen's template under the HUD canvas and returns its handler; the scene
 * parameter is not used.
 */
#include "content/PawnShopPanel.h"

#include "content/PanelTemplate.h"
#include "game/economy/PawnShopUIHandler.h"

namespace content {

game::PawnShopUIHandler& BuildPawnShopPanel(engine::Scene& /*scene*/,
                                            engine::SceneObject& hudCanvas) {
    return PanelHandler<game::PawnShopUIHandler>(
        InstantiatePanel(hudCanvas, "templates/ui/PawnShop.json", "pawnShopUIHandler"));
}

}  // namespace content
