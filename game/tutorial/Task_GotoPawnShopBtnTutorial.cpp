#include "game/tutorial/Task_GotoPawnShopBtnTutorial.h"

#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/tutorial/TutorialSteps.h"

namespace game {

engine::Routine Task_GotoPawnShopBtnTutorial::ExecuteTask() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const GameManager* game = registry ? registry->gameManager.Get() : nullptr;
    co_await TutorialSteps::PointAtDestination(
        *this, game ? game->HomeLocatoinChangerInteractable : nullptr, gotoPawnShopBtn,
        TutorialSteps::Sets(*this, &Task_GotoPawnShopBtnTutorial::IsTaskComplete), IsTaskComplete);
}

}  // namespace game
