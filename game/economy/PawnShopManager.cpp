/*
 * Passes the request to open the sell screen on to the current display; without one it only logs a
 * warning.
 */
#include "game/economy/PawnShopManager.h"

#include "engine/core/Log.h"
#include "game/ui/CanvasManager.h"

namespace game {

void PawnShopManager::OpenPawnShopInventoryPanel() {
    CanvasManager* display = CanvasManager::Current();
    if (!display) {
        engine::Log::Warning("No display: the pawn shop's sell screen stays closed");
        return;
    }
    display->OpenPawnShopInventory();
}

}  // namespace game
