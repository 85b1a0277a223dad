/*
 * Holds back the pointer to the Pawn Shop button until the picker's flag is set, then waits for
 * IsTaskComplete. A task whose IsTaskComplete is already true still waits for the picker first.
 */
#include "game/tutorial/Task_GotoPawnShopBtnTutorial.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/frame/GameManager.h"
#include "game/tutorial/TutorialSteps.h"

namespace game {

engine::Routine Task_GotoPawnShopBtnTutorial::ExecuteTask() {
    const auto opened =
        TutorialSteps::PickerOpened(*this, &GameManager::HomeLocatoinChangerInteractable);
    while (!*opened) co_await engine::WaitForNextFrame();
    if (TutorialManager* overlay = TutorialSteps::Overlay(*this))
        overlay->ShowTutorial(
            gotoPawnShopBtn.Get(),
            TutorialSteps::Sets(*this, &Task_GotoPawnShopBtnTutorial::IsTaskComplete));
    while (!IsTaskComplete) co_await engine::WaitForNextFrame();
}

}  // namespace game
