/*
 * Waits in turn for two flags: one that reports the picker's opening, then IsTaskComplete, set by
 * the press. The overlay is looked up after the first wait, so no raw pointer to it is held across
 * those frames.
 */
#include "game/tutorial/Task_GotoHomeOnPawnShopBtnTutorial.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/frame/GameManager.h"
#include "game/tutorial/TutorialSteps.h"

namespace game {

engine::Routine Task_GotoHomeOnPawnShopBtnTutorial::ExecuteTask() {
    const auto opened =
        TutorialSteps::PickerOpened(*this, &GameManager::PawnShopLocatoinChangerInteractable);
    while (!*opened) co_await engine::WaitForNextFrame();
    if (TutorialManager* overlay = TutorialSteps::Overlay(*this))
        overlay->ShowTutorial(
            gotoHomeBtn.Get(),
            TutorialSteps::Sets(*this, &Task_GotoHomeOnPawnShopBtnTutorial::IsTaskComplete));
    while (!IsTaskComplete) co_await engine::WaitForNextFrame();
}

}  // namespace game
