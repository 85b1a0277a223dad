#pragma once

namespace engine {
class SnapshotWriter;
}

namespace game {

// Adds the snapshot field "clock": the gameplay scene's clock as {`time` (hours), `isRun`,
// `isSpeedRun`, `text` (what the display's clock reads)}, or null outside the gameplay scene.
void RegisterTimeAutomation(engine::SnapshotWriter& snapshots);

}  // namespace game
