#pragma once

namespace game {

// The home computer's tabs; also the index into its tab buttons.
enum class ComputerPanelType {
    thiefToolPanel = 0,
    blackBayPanel = 1,
    stealYourForumsPanel = 2,
    rentAThugPanel = 3,
    houseRipoffPanel = 4,
};

}  // namespace game
