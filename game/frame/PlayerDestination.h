#pragma once

namespace game {

// Where the player is; stored in the saved game as its integer value.
enum class PlayerDestination { Home = 0, City = 1, PawnShop = 2 };

}  // namespace game
