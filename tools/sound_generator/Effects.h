#pragma once

#include "Sound.h"

namespace soundgen {

// Short sound effects, mono. Each seeds its own generator, so every build writes the same file.
[[nodiscard]] Sound Click();
[[nodiscard]] Sound WindowBreak();
[[nodiscard]] Sound WoodBreak();
[[nodiscard]] Sound Door();
[[nodiscard]] Sound WindowSash();
[[nodiscard]] Sound Drawer();
// Loops: the phone rings until it is stopped, the siren wails.
[[nodiscard]] Sound PhoneRing();
[[nodiscard]] Sound PoliceSiren();
// `variant` 0 or 1: two steps that alternate without sounding like one sample repeated.
[[nodiscard]] Sound Footstep(int variant);
[[nodiscard]] Sound Jump();
[[nodiscard]] Sound PickUp();
[[nodiscard]] Sound Drop();
[[nodiscard]] Sound CashRegister();
[[nodiscard]] Sound ErrorBuzz();
[[nodiscard]] Sound Attack();
// Lockpicking: the pick ratcheting the cylinder round, a tick of the pins as it jiggles, and
// the lock giving.
[[nodiscard]] Sound LockTurn();
[[nodiscard]] Sound LockClick();
[[nodiscard]] Sound LockOpen();

}  // namespace soundgen
