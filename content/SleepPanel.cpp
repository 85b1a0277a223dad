/*
 * Instantiates the sleep template on the HUD canvas as "sleepPnl" and returns its
 * SleepPanelHandler; the scene argument is unused.
 */
#include "content/SleepPanel.h"

#include "content/PanelTemplate.h"
#include "game/time/SleepPanelHandler.h"

namespace content {

game::SleepPanelHandler& BuildSleepPanel(engine::Scene& /*scene*/, engine::SceneObject& hudCanvas) {
    return PanelHandler<game::SleepPanelHandler>(
        InstantiatePanel(hudCanvas, "templates/ui/SleepPanel.json", "sleepPnl"));
}

}  // namespace content
