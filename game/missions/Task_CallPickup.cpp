/*
 * Rings the phone and waits on a flag: ExecuteTask shows the button and hooks OnCallPicked to it,
 * then polls callPicked each frame until the press sets it. The clean-up and the call panel follow
 * in the routine, not in the listener.
 */
#include "game/missions/Task_CallPickup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/routine/WaitForNextFrame.h"
#include "game/frame/PlayerLookup.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

void PhonePose(bool ringing) {
    if (FPSControllerNewInputs* controller = PlayerLookup::Controller())
        controller->CallAnimStatus(ringing);
}

}  // namespace

engine::Routine Task_CallPickup::ExecuteTask() {
    const engine::Ref<CanvasManager> canvas = CanvasManager::Current();
    const engine::Ref<engine::Button> button = canvas ? canvas->pickCallButton : nullptr;
    if (!button) {
        engine::Log::Warning("Task '{}': there is no answer button; the call is left out",
                             taskName);
        co_return;
    }
    button->Owner().SetActive(true);
    PhonePose(true);
    // Kept in members because OnCallPicked needs both the button and the listener id to unhook
    // itself.
    ringing_ = button;
    // The button may outlive this task, so the listener holds a Ref and tests it before the call.
    listener_ = button->onClick.AddListener([self = engine::Ref<Task_CallPickup>(this)] {
        if (self) self->OnCallPicked();
    });
    while (!callPicked) co_await engine::WaitForNextFrame();

    engine::Log::Info("Call Picked!");
    PhonePose(false);
    // Both references are tested again because frames have passed since they were taken.
    if (button) button->Owner().SetActive(false);
    if (canvas) canvas->EnableCallPnl(clip, description);
}

void Task_CallPickup::OnCallPicked() {
    callPicked = true;
    if (ringing_) ringing_->onClick.RemoveListener(listener_);
    ringing_.Reset();
}

}  // namespace game
