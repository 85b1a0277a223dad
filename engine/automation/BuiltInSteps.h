#pragma once

#include <string_view>

namespace engine {

class StepContext;
class StepTable;
enum class StepOutcome;

// Registers the steps this build carries out: wait, key, pointer, set_pref, snapshot and quit.
// The steps that need the UI, the player or the renderer (click, hold, drag, teleport, look_at,
// call, screenshot) are registered with their fields checked, and fail when they are reached
// until the system that can carry them out replaces their handler.
void RegisterBuiltInSteps(StepTable& steps);

// Carries out a print step: writes its `text`, then `shown` (the interface text its `ui` names,
// which the UI's own print step reads), then the value of its preference `pref` when it names
// one ("none" when it is not set), as one line on standard output.
StepOutcome PrintLine(StepContext& context, std::string_view shown);

}  // namespace engine
