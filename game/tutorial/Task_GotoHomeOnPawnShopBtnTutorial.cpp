#include "game/tutorial/Task_GotoHomeOnPawnShopBtnTutorial.h"

#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/tutorial/TutorialSteps.h"

namespace game {

engine::Routine Task_GotoHomeOnPawnShopBtnTutorial::ExecuteTask() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const GameManager* game = registry ? registry->gameManager.Get() : nullptr;
    co_await TutorialSteps::PointAtDestination(
        *this, game ? game->PawnShopLocatoinChangerInteractable : nullptr, gotoHomeBtn,
        TutorialSteps::Sets(*this, &Task_GotoHomeOnPawnShopBtnTutorial::IsTaskComplete),
        IsTaskComplete);
}

}  // namespace game
