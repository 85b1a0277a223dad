#pragma once

namespace engine {
class Engine;
class SnapshotWriter;
}  // namespace engine

namespace game {

// Adds the snapshot field "npcs": every character of the scene's spawner, in creation order, as
// {`path`, `type` ("Police", "House", "Road"), `active`, `position`, `state` ("pooled" while
// hidden; a pedestrian is "walking", "crossing" on a link or "blocked" by the player, a resident
// "watching" or "scared", an officer "dispatched", "investigating" or "returning") and, when it
// walks towards one, `destination`}; an empty list without a spawner.
void RegisterNpcAutomation(engine::Engine& engine, engine::SnapshotWriter& snapshots);

}  // namespace game
