#pragma once

namespace engine {
class Engine;
class SnapshotWriter;
}  // namespace engine

namespace game {

// Adds the snapshot field "terrain" for the terrain-editing scenes: the first active editor's
// mesh as {`object` (its scene object's name), `vertices`, `triangles` (counts) and `lowest`
// (the lowest vertex's height in the mesh object's space, 0 for a flat or empty grid)}, or null
// when no editor runs.
void RegisterTerrainAutomation(engine::Engine& engine, engine::SnapshotWriter& snapshots);

}  // namespace game
