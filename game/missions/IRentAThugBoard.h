#pragma once

namespace game {

class Item;

// What a mission task asks of the rent-a-thug board: the world item the player is sent to take
// for job `current`, or null when the board has none. The board implements it; the task finds it
// among the gameplay scene's components, inactive ones included.
class IRentAThugBoard {
public:
    virtual ~IRentAThugBoard() = default;

    [[nodiscard]] virtual Item* GetCurrentMissionCollectableItem(int current) = 0;
};

}  // namespace game
