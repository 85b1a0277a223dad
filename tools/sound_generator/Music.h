#pragma once

#include "Sound.h"

namespace soundgen {

// Background loops, a few bars each. Notes ringing past the end wrap round to the start, so
// each repeats seamlessly.
[[nodiscard]] Sound MainMenuLoop();
[[nodiscard]] Sound DayLoop();
[[nodiscard]] Sound NightLoop();
[[nodiscard]] Sound SuspenseLoop();
[[nodiscard]] Sound CarEngineLoop();
[[nodiscard]] Sound PawnShopLoop();

}  // namespace soundgen
