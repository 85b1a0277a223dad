/*
 * Creates the reward offer from its JSON template under the HUD canvas and returns the
 * UnlockCharacterPanel that PanelHandler gets for it.
 */
#include "content/RewardOfferPanel.h"

#include "content/PanelTemplate.h"
#include "game/services/UnlockCharacterPanel.h"

namespace content {

game::UnlockCharacterPanel& BuildUnlockCharacterPanel(engine::Scene& /*scene*/,
                                                      engine::SceneObject& hudCanvas) {
    return PanelHandler<game::UnlockCharacterPanel>(
        InstantiatePanel(hudCanvas, "templates/ui/RewardOffer.json", "unlockCharacterPanel"));
}

}  // namespace content
