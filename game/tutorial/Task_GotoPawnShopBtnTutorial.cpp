#include "game/tutorial/Task_GotoPawnShopBtnTutorial.h"

#include <utility>

#include "game/frame/GameManager.h"
#include "game/frame/SingletonManager.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/LocationChangerInteractable.h"

namespace game {

engine::Routine Task_GotoPawnShopBtnTutorial::ExecuteTask() {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    const GameManager* game = registry ? registry->gameManager.Get() : nullptr;
    // The arguments are locals of this routine: the compiler destroys a temporary made in a
    // co_await expression twice once the awaited routine has suspended.
    const engine::Ref<LocationChangerInteractable> changer =
        game ? game->HomeLocatoinChangerInteractable : nullptr;
    TutorialManager::Action pressed =
        TutorialSteps::Sets(*this, &Task_GotoPawnShopBtnTutorial::IsTaskComplete);
    co_await TutorialSteps::PointAtDestination(*this, changer, gotoPawnShopBtn, std::move(pressed),
                                               IsTaskComplete);
}

}  // namespace game
