/*
 * Shows the overlay's copy of a look-alike button, hides the real one and moves input off the
 * stick, then waits for the flag the press sets. Both ways in, crouching already or by a press,
 * meet at the same wait and the same last steps, which leave the look-alike hidden and the real
 * button active.
 */
#include "game/tutorial/Task_CrouchBtnTutorialEnable.h"

#include "engine/core/Engine.h"
#include "engine/routine/WaitForNextFrame.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/PlayerLookup.h"
#include "game/player/FPSControllerNewInputs.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

// Lets go of the walking stick: the finger on it would otherwise keep the player walking under
// the dark layer, which takes every touch from here on.
void ReleaseStick() {
    const CanvasManager* canvas = CanvasManager::Current();
    engine::OnScreenStick* stick = canvas ? canvas->joystick.Get() : nullptr;
    if (!stick) return;
    engine::PointerEvent atStick;
    // Without a RectTransform the release keeps the event's default position.
    if (const auto* rect = stick->Owner().GetComponent<engine::RectTransform>())
        atStick.position = rect->WorldRect().Center();
    engine::EventSystem::Send(stick->Owner(), atStick, &engine::PointerUpHandler::OnPointerUp);
    engine::PointerEvent none;
    engine::EventSystem::Send(stick->Owner(), none, &engine::PointerUpHandler::OnPointerUp);
}

}  // namespace

engine::Routine Task_CrouchBtnTutorialEnable::ExecuteTask() {
    const FPSControllerNewInputs* controller = PlayerLookup::Controller();
    // Setting the flag lets the wait below fall through at once; the overlay and the stick are
    // left untouched.
    if (controller && controller->isCrouching) {
        IsTaskComplete = true;
    } else if (TutorialManager* overlay = TutorialSteps::Overlay(*this)) {
        overlay->ShowTutorial(
            dummyBtn.Get(),
            TutorialSteps::Sets(*this, &Task_CrouchBtnTutorialEnable::IsTaskComplete));
        if (actualBtn) actualBtn->SetActive(false);
        ReleaseStick();
        if (auto* events = GetEngine().Systems().Get<engine::EventSystem>()) {
            events->SetSelected(nullptr);
            events->SetSelected(overlay->blackTransparentImage.Get());
        }
    }
    while (!IsTaskComplete) co_await engine::WaitForNextFrame();
    // The overlay makes the look-alike active again when the copy is pressed, before it sets the
    // flag, so it has to be hidden here, after the wait.
    if (dummyBtn) dummyBtn->Owner().SetActive(false);
    if (actualBtn) actualBtn->SetActive(true);
}

}  // namespace game
