#include "game/tutorial/Task_GotoHomeOnPawnShopBtnTutorial.h"

#include <utility>

#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/LocationChangerInteractable.h"

namespace game {

engine::Routine Task_GotoHomeOnPawnShopBtnTutorial::ExecuteTask() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const GameManager* game = registry ? registry->gameManager.Get() : nullptr;
    // The arguments are locals of this routine: the compiler destroys a temporary made in a
    // co_await expression twice once the awaited routine has suspended.
    const engine::Ref<LocationChangerInteractable> changer =
        game ? game->PawnShopLocatoinChangerInteractable : nullptr;
    TutorialManager::Action pressed =
        TutorialSteps::Sets(*this, &Task_GotoHomeOnPawnShopBtnTutorial::IsTaskComplete);
    co_await TutorialSteps::PointAtDestination(*this, changer, gotoHomeBtn, std::move(pressed),
                                               IsTaskComplete);
}

}  // namespace game
