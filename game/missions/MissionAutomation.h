#pragma once

namespace engine {
class Engine;
class SnapshotWriter;
}  // namespace engine

namespace game {

// Adds the snapshot fields "mission": {`current` (the preference "CurrentMission"), `task` (the
// running task's taskName) and `index` (its place in the mission's list; both null between two
// runs)}, or null outside the gameplay scene and in free play; and "cutscene": the name of the
// object whose timeline director is playing, or null.
void RegisterMissionAutomation(engine::Engine& engine, engine::SnapshotWriter& snapshots);

}  // namespace game
