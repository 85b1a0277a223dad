#pragma once

namespace engine {
class Light;
class Scene;
}  // namespace engine
namespace game {
class CanvasManager;
class LightingManager;
}  // namespace game

namespace content {

// Game hours per second: one game hour to a minute, so a day lasts 24 minutes and a night
// (19:00 to 05:00) ten, time for a break-in or two with a drive on either side.
inline constexpr float kGameHoursPerSecond = 1.0f / 60.0f;

// The gameplay scene's clock "lightingManager": it turns `sun`, lights the world from its
// preset of a day (a night of moonlit blue, a dawn and a dusk in orange and violet), tints the
// engine's sky, writes the display's clock, and plays the day or night music on its events.
// It starts at 19:00, a new game's time, until the saved game sets it.
game::LightingManager& BuildDayNightClock(engine::Scene& scene, engine::Light& sun,
                                          game::CanvasManager& canvas);

}  // namespace content
