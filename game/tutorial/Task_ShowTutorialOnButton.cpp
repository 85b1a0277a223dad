/*
 * Hands the overlay the button and a callback that sets IsButtonClick, then checks that flag once
 * a frame until it is true.
 */
#include "game/tutorial/Task_ShowTutorialOnButton.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/tutorial/TutorialSteps.h"

namespace game {

engine::Routine Task_ShowTutorialOnButton::ExecuteTask() {
    if (TutorialManager* overlay = TutorialSteps::Overlay(*this))
        overlay->ShowTutorial(
            btn.Get(), TutorialSteps::Sets(*this, &Task_ShowTutorialOnButton::IsButtonClick));
    while (!IsButtonClick) co_await engine::WaitForNextFrame();
}

}  // namespace game
