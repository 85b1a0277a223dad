#pragma once

namespace content {

// Heights the places share, in metres above the ground's top (y = 0).
// Slabs reach well below their top so that no two faces ever meet; the curb stays far under
// the player's step height.
inline constexpr float kSlabDepth = 0.3f;
inline constexpr float kRoadTop = 0.02f;
inline constexpr float kWalkTop = 0.14f;
// Paint lies just on top of what it is painted on.
inline constexpr float kPaintThickness = 0.008f;
// The player's capsule centre stands this high above the feet, with a little room so a freshly
// placed capsule starts clear of the ground.
inline constexpr float kStandHeight = 1.05f;
// The player's eye above the capsule's centre.
inline constexpr float kPlayerEyeHeight = 0.7f;
// A parked car's pose is a little above the ground it stands on; it settles on its wheels.
inline constexpr float kCarLift = 0.5f;

}  // namespace content
