/*
 * Checks the task that makes lesson buttons pulse until they are pressed. The fixture gives two
 * buttons an animator each and hands both lists to the task, whose routine starts the pulse and
 * puts its own listeners on the buttons. The routine then ends, and from there a press is handled
 * by the listener alone.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/ControllerReader.h"
#include "game/tutorial/Task_AnimatorStatusChangerOnButton.h"
#include "tests/engine/ui/UiFixture.h"

namespace game::test {
namespace {

// Two buttons of the display with the pulse the lessons give them.
class ButtonPulseTest : public engine::UiFixture {
protected:
    ButtonPulseTest() {
        const auto pulse = engine::ControllerReader::Read("anim/ButtonPulse.json");
        EXPECT_TRUE(pulse) << pulse.Error();
        engine::Canvas& canvas = MakeCanvas("HUD");
        for (int i = 0; i < 2; ++i) {
            buttons[i] =
                &MakeButton(i == 0 ? "bag" : "hand", canvas, {i == 0 ? -300.0f : 300.0f, 0.0f},
                            {200.0f, 100.0f}, clicks[i]);
            animators[i] = &buttons[i]->Owner().AddComponent<engine::Animator>(*pulse);
        }
        task =
            &ActiveScene().CreateObject("task").AddComponent<Task_AnimatorStatusChangerOnButton>();
        task->status = true;
        task->triggerKey = "Pulse";
        // Buttons and animators are paired by index: pressing btns[0] must stop anims[0] and leave
        // the other running.
        task->btns = {buttons[0], buttons[1]};
        task->anims = {animators[0], animators[1]};
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.1f);
    }
    [[nodiscard]] static glm::vec2 Centre(const engine::Component& element) {
        return element.Owner().GetComponent<engine::RectTransform>()->WorldRect().Center();
    }

    engine::Button* buttons[2] = {};
    engine::Animator* animators[2] = {};
    int clicks[2] = {};
    Task_AnimatorStatusChangerOnButton* task = nullptr;
};

TEST_F(ButtonPulseTest, APressedButtonStopsPulsingAndRestsWhileTheOthersGoOn) {
    ASSERT_TRUE(animators[0]->IsInState("Idle"));
    // The task's own run-time listeners replace those added by code; the count is gone.
    const engine::RoutineHandle run = task->StartRoutine(task->ExecuteTask());
    Frames(3);
    // The routine is over while both buttons still pulse, so the pulse does not depend on it
    // staying alive.
    EXPECT_FALSE(engine.Routines().IsRunning(run));
    for (engine::Animator* animator : animators) {
        EXPECT_TRUE(animator->Enabled());
        EXPECT_TRUE(animator->IsInState("Pulse"));
    }
    // Shows that the pulse really moves the scale, without which the check for a scale of exactly
    // 1 after the press would prove nothing.
    EXPECT_NE(buttons[0]->GetTransform().LocalScale(), glm::vec3(1.0f));

    Tap(Centre(*buttons[0]));
    Frames(3);
    EXPECT_FALSE(animators[0]->Enabled());
    EXPECT_EQ(buttons[0]->GetTransform().LocalScale(), glm::vec3(1.0f));
    // The listener goes with the press, so it works once per button.
    EXPECT_TRUE(buttons[0]->onClick.RuntimeListeners().empty());
    EXPECT_TRUE(animators[1]->Enabled());
    EXPECT_TRUE(animators[1]->IsInState("Pulse"));
    // MakeButton's counter was a run-time listener, which the task replaced, so the tap reaches
    // the task and not the counter.
    EXPECT_EQ(clicks[0], 0);
}

}  // namespace
}  // namespace game::test
