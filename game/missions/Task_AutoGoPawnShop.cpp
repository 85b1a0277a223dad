/*
 * Switches the display to the on-foot player, then has the game manager do the move; a missing
 * canvas or manager skips its step, yet the frame is still spent.
 */
#include "game/missions/Task_AutoGoPawnShop.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/ui/CanvasManager.h"

namespace game {

engine::Routine Task_AutoGoPawnShop::ExecuteTask() {
    if (CanvasManager* canvas = CanvasManager::Current()) canvas->SwitchToPlayer();
    const SingletonManager* registry = SingletonManager::Instance.Get();
    if (registry && registry->gameManager) registry->gameManager->GotoPawnShop();
    co_await engine::WaitForNextFrame();
}

}  // namespace game
