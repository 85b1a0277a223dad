#pragma once

#include <array>

namespace engine {

// One of the adverts the local networks serve: the game advertises its own features.
struct HouseAdCreative {
    const char* headline;
    const char* body;
    const char* callToAction;
};

inline constexpr std::array kHouseAdCreatives{
    HouseAdCreative{"Borrow a faster car", "Two sports cars wait in the City for a quick getaway.",
                    "FIND THEM"},
    HouseAdCreative{"Better tools, bigger hauls",
                    "The home computer sells lock picks and crowbars.", "SHOP NOW"},
    HouseAdCreative{"Sell it at the Pawn Shop", "The shopkeeper pays cash for every unit of loot.",
                    "GO SELL"},
    HouseAdCreative{"Work for the thugs", "Take a job on the computer and collect the reward.",
                    "TAKE A JOB"},
};

}  // namespace engine
