/*
 * Creates the location picker from its JSON template under the HUD canvas and returns the panel's
 * typed handler, so layout changes belong in the template.
 */
#include "content/LocationPickerPanel.h"

#include "content/PanelTemplate.h"
#include "game/ui/LocationChangerPanelHandler.h"

namespace content {

game::LocationChangerPanelHandler& BuildLocationPickerPanel(engine::Scene& /*scene*/,
                                                            engine::SceneObject& hudCanvas) {
    return PanelHandler<game::LocationChangerPanelHandler>(
        InstantiatePanel(hudCanvas, "templates/ui/LocationPicker.json", "locationChangerPnl"));
}

}  // namespace content
