/*
 * Leads through up to four presses, polled one frame at a time. The first three are skipped when
 * the attack button already shows; they share one flag that is cleared between steps. The last
 * uses IsTaskComplete, which also ends the task.
 */
#include "game/tutorial/Task_BreakWindowBtnTutorial.h"

#include <memory>

#include "engine/routine/WaitForNextFrame.h"
#include "game/tutorial/TutorialSteps.h"

namespace game {

engine::Routine Task_BreakWindowBtnTutorial::ExecuteTask() {
    TutorialManager* overlay = TutorialSteps::Overlay(*this);
    // Active in the hierarchy, so an attack button under a hidden parent counts as not shown.
    const bool attackShown = attackBtn && attackBtn->Owner().ActiveInHierarchy();
    if (overlay && !attackShown) {
        const auto step = std::make_shared<bool>(false);
        overlay->ShowTutorial(inHandInventoryBtn.Get(), TutorialSteps::Sets(step));
        while (!*step) co_await engine::WaitForNextFrame();
        *step = false;
        // The flag is cleared before this call; left true, the next wait would end without a
        // press.
        overlay->ShowTutorial(slotBtn.Get(), TutorialSteps::Sets(step));
        while (!*step) co_await engine::WaitForNextFrame();
        *step = false;
        overlay->ButtonActionWithOutTutorial(inventoryCloseBtn.Get(), TutorialSteps::Sets(step));
        while (!*step) co_await engine::WaitForNextFrame();
    }
    if (overlay) {
        overlay->ShowTutorial(
            attackBtn.Get(),
            TutorialSteps::Sets(*this, &Task_BreakWindowBtnTutorial::IsTaskComplete));
    }
    while (!IsTaskComplete) co_await engine::WaitForNextFrame();
}

}  // namespace game
