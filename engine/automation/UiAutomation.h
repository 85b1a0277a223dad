#pragma once

namespace engine {

class Engine;
class SnapshotWriter;
class StepTable;

// Carries out the harness steps that need the interface, replacing their placeholders in
// `steps` (their fields stay as registered):
//   click  presses and, next frame, releases a script touch at the centre of `target`'s
//          rectangle through the EventSystem, so a covered or non-interactable button does
//          not get the click (a log line names what the touch landed on instead);
//   hold   the same, released once `seconds` of real time have passed;
//   drag   presses at the centre and moves by (`dx`, `dy`) screen pixels (y down, as the
//          `pointer` step counts) over `frames` frames, then releases;
//   call   runs `method` (with `arg`) through the method table on the first component of
//          `target` that has it.
// A target that is not an active object, has no RectTransform, is not on an active screen
// overlay or lies off the screen fails the step. Adds the snapshot fields "ui" (every active,
// visible text on a canvas as {path, text}) and "buttons" (every active button as {path,
// interactable}).
void RegisterUiAutomation(Engine& engine, StepTable& steps, SnapshotWriter& snapshots);

}  // namespace engine
