/*
 * Has the overlay lay its copy over the button without the dark layer. A press runs the button's
 * saved listeners first and sets IsButtonClick last, so the button's own action has been called
 * when the routine sees the flag.
 */
#include "game/tutorial/Task_WaitUntilButtonPressed.h"

#include "engine/routine/WaitForNextFrame.h"
#include "game/tutorial/TutorialSteps.h"

namespace game {

engine::Routine Task_WaitUntilButtonPressed::ExecuteTask() {
    if (TutorialManager* overlay = TutorialSteps::Overlay(*this)) {
        overlay->ButtonActionWithOutTutorial(
            btn.Get(), TutorialSteps::Sets(*this, &Task_WaitUntilButtonPressed::IsButtonClick));
    }
    while (!IsButtonClick) co_await engine::WaitForNextFrame();
}

}  // namespace game
