#pragma once

namespace content {

// The file of the rent-a-thug board with its jobs: the board template (templates/ui/
// RentAThugPanel.json, its rows templates/ui/RentAThugMissionRow.json) and the job list. The
// computer's panel (templates/ui/Computer.json) places it in its rent-a-thug tab.
inline constexpr const char* kRentAThugJobsFile = "missions/RentAThugJobs.json";

}  // namespace content
