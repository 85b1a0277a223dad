#pragma once

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace game {
class RentAThugPnl;
}

namespace content {

// The file of the rent-a-thug board with its jobs: the board template (templates/ui/
// RentAThugPanel.json, its rows templates/ui/RentAThugMissionRow.json) and the job list.
inline constexpr const char* kRentAThugJobsFile = "missions/RentAThugJobs.json";

// The rent-a-thug board "rentAThugPnl" over the whole of `area`, hidden until its tab opens: the
// title, the coin counter and the scrolling list of jobs. Before reading it, the pictures of the
// scene's houses and the rows' faces go into the atlas, so the file's sprites are there.
game::RentAThugPnl& BuildRentAThugPanel(engine::Scene& scene, engine::SceneObject& area);

}  // namespace content
