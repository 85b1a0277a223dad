#pragma once

namespace engine {
class Engine;
class SnapshotWriter;
class StepTable;
}  // namespace engine

namespace game {

// Carries out the harness steps that need the player, replacing their placeholders in `steps`:
//   teleport  moves the player to `target`'s world position or to `position` [x, y, z], facing
//             `yaw` degrees about the vertical axis when given (else keeping its facing), with
//             its collider off during the move as the game's own travel does, and drops its
//             velocity;
//   look_at   turns the player's body and view so the main camera faces the middle of what
//             `target` draws, or its origin when it draws nothing (the view's pitch stays within
//             the look limits).
// Both are over in the next frame, once the main camera shows the new view. Without a player, or
// with a target that is no active object, the step fails. Adds the snapshot fields "camera": the
// main camera's world {position, forward}, or null without one; and "vehicle": the driven car's
// world {position, speed} (km/h), or null while nobody drives.
void RegisterPlayerAutomation(engine::Engine& engine, engine::StepTable& steps,
                              engine::SnapshotWriter& snapshots);

}  // namespace game
