/*
 * Pairs buttons with animators by index, sets up each complete pair and leaves a click listener on
 * the button that stops the animator. The routine ends after one frame while the listeners stay,
 * so they hold references to the button and animator and do not touch the task.
 */
#include "game/tutorial/Task_AnimatorStatusChangerOnButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"

namespace game {

engine::Routine Task_AnimatorStatusChangerOnButton::ExecuteTask() {
    if (btns.size() != anims.size()) {
        engine::Log::Warning(
            "Task '{}': {} buttons but {} animators; the extra ones are left alone", taskName,
            btns.size(), anims.size());
    }
    // With 3 buttons and 2 animators this is 2: the third button keeps its listeners.
    const std::size_t count = std::min(btns.size(), anims.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Button* button = btns[i].Get();
        engine::Animator* animator = anims[i].Get();
        if (!button || !animator) continue;
        animator->SetEnabled(status);
        if (!triggerKey.empty()) animator->SetTrigger(triggerKey);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([pressed = engine::Ref<engine::Button>(button),
                                     animation = engine::Ref<engine::Animator>(animator)] {
            if (engine::Animator* still = animation.Get()) {
                still->Rebind();
                still->SetEnabled(false);
            }
            // Last, because it also drops the listener now running.
            if (engine::Button* own = pressed.Get()) own->onClick.RemoveAllListeners();
        });
    }
    co_await engine::WaitForNextFrame();
}

}  // namespace game
