/*
 * Gets the driving panel from a JSON template through the parent transform's owner, so no widget
 * is built here.
 */
#include "content/CarControlPanel.h"

#include "content/PanelTemplate.h"
#include "engine/core/Transform.h"

namespace content {

engine::SceneObject& BuildCarControlPanel(engine::Scene& /*scene*/,
                                          engine::Transform& canvasParent) {
    return InstantiatePanel(canvasParent.Owner(), "templates/ui/CarControls.json", "carControlPnl");
}

}  // namespace content
