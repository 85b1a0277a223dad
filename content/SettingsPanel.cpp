/*
 * Puts an instance of the settings template on the HUD canvas as "settingPnl" and returns its
 * SettingPanelHandler; the scene argument is unused.
 */
#include "content/SettingsPanel.h"

#include "content/PanelTemplate.h"
#include "game/ui/SettingPanelHandler.h"

namespace content {

game::SettingPanelHandler& BuildSettingsPanel(engine::Scene& /*scene*/,
                                              engine::SceneObject& hudCanvas) {
    return PanelHandler<game::SettingPanelHandler>(
        InstantiatePanel(hudCanvas, "templates/ui/SettingsPanel.json", "settingPnl"));
}

}  // namespace content
