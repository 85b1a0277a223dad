/*
 * Moves the car or the player on foot through the game manager, and switches between the two
 * through the display. The flags before and after the move are independent, so the switch may be
 * asked for twice, once or not at all.
 */
#include "game/missions/Task_PlayerPositionSet.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

void Convert(PlayerType to) {
    CanvasManager* canvas = CanvasManager::Current();
    if (!canvas) return;
    if (to == PlayerType::Car) {
        canvas->SwitchToCar();
    } else {
        canvas->SwitchToPlayer();
    }
}

}  // namespace

engine::Routine Task_PlayerPositionSet::ExecuteTask() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    GameManager* travel = registry ? registry->gameManager.Get() : nullptr;
    // The switch needs only the display and the move only the game manager, so either happens
    // without the other.
    if (beforeTransformConvertPlayer) Convert(playerType);
    if (travel && playerType == PlayerType::Car) {
        travel->PlaceCar(playerPos);
    } else if (travel) {
        travel->PlacePlayer(playerPos);
    }
    if (afterTransformConvertPlayer) Convert(playerType);
    co_await engine::WaitForNextFrame();
}

}  // namespace game
