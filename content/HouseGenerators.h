#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// What the house files refer to by name:
//
// "HouseShell", on a house's "Shell": the plinth, the floor, the four outer walls over the
// footprint `min`..`max` (lot x and z of the outer faces), the inner walls with their doorways,
// the roof in its style and the path from the lot's front to the front door; the floor's top is
// the navigation area `floorArea`, where the residents walk. The doors' and
// windows' openings are not written again: each outer wall is cut where a door's or a window's
// status volume stands in it, as big as that volume, so moving a window moves its hole.
//
// Meshes of the doors and windows: "DoorCasing", "DoorLeaf", "WindowCasing", "SashFrame" and
// "BrokenPane" (the shards a broken pane leaves in its corners).
//
// "Drawer": a drawer's front, handle and tray on its object, with the colliders of the front and
// of the tray (what lies in it rests on the tray and slides out with it).
void RegisterHouseGenerators(engine::TypeRegistry& types);

}  // namespace content
