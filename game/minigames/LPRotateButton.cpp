/*
 * Turns press and release into StartRotate and StopRotate on the lock; held_ lets pointer-up and
 * disabling share Release, which stops the lock once per press.
 */
#include "game/minigames/LPRotateButton.h"

#include "game/minigames/LPLockpicking.h"

namespace game {

void LPRotateButton::OnPointerDown(engine::PointerEvent& /*event*/) {
    held_ = true;
    if (lock) lock->StartRotate();
}

void LPRotateButton::OnPointerUp(engine::PointerEvent& /*event*/) {
    Release();
}

void LPRotateButton::OnDisable() {
    Release();
}

void LPRotateButton::Release() {
    if (!held_) return;
    held_ = false;
    if (lock) lock->StopRotate();
}

}  // namespace game
