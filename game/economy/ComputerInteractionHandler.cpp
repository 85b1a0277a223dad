/*
 * Using the computer asks the current canvas manager for its computer panel and opens the tool
 * shop tab; without either it only logs a warning. Hovering switches the outline on and off.
 */
#include "game/economy/ComputerInteractionHandler.h"

#include "engine/core/Log.h"
#include "game/economy/ComputerPanelHandler.h"
#include "game/ui/CanvasManager.h"

namespace game {

void ComputerInteractionHandler::OnIntraction() {
    engine::Log::Info("OnIntraction");
    CanvasManager* display = CanvasManager::Current();
    if (!display || !display->computerPanelHandler) {
        engine::Log::Warning("No computer panel to open");
        return;
    }
    display->computerPanelHandler->OpenComputerPanel(ComputerPanelType::thiefToolPanel);
}

void ComputerInteractionHandler::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

}  // namespace game
