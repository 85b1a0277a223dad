#pragma once

namespace game {

// Whether the player walks or drives.
enum class PlayerType { Human = 0, Car = 1 };

}  // namespace game
