/*
 * Creates the lockpicking panel under the HUD canvas from its JSON template, then returns its
 * LPLockpicking by reference for the caller to use.
 */
#include "content/LockpickingPanel.h"

#include "content/PanelTemplate.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/LPLockpicking.h"

namespace content {

game::LPLockpicking& BuildLockpickingPanel(engine::Scene& /*scene*/,
                                           engine::SceneObject& hudCanvas) {
    return PanelHandler<game::LPLockpicking>(
        InstantiatePanel(hudCanvas, "templates/ui/Lockpicking.json", "lpLockpicking"));
}

}  // namespace content
