#pragma once

namespace engine {

class StepTable;

// Registers the steps this build carries out: wait, key, pointer, set_pref, snapshot and quit.
// The steps that need the UI, the player or the renderer (click, hold, drag, teleport, look_at,
// call, screenshot) are registered with their fields checked, and fail when they are reached
// until the system that can carry them out replaces their handler.
void RegisterBuiltInSteps(StepTable& steps);

}  // namespace engine
