#pragma once

namespace game {

// How a resident spends its time in the house. The numbers are stored in scene data.
enum class HouseResidentType {
    FixedPointSit = 0,
    FixedPointStand = 1,
    MoveInsideHouse = 2,
    GoOutAndReturn = 3
};

}  // namespace game
