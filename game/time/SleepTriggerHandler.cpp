/*
 * Passes use of the bed on to the current canvas and the aim state to the outline, each skipped
 * when absent.
 */
#include "game/time/SleepTriggerHandler.h"

#include "game/ui/CanvasManager.h"

namespace game {

void SleepTriggerHandler::OnIntraction() {
    if (CanvasManager* canvas = CanvasManager::Current()) canvas->OpenSleepPnl();
}

void SleepTriggerHandler::OnHovering(bool isHovering) {
    if (outline) outline->SetEnabled(isHovering);
}

}  // namespace game
