#pragma once

namespace game {

class FPSControllerNewInputs;
class PlayerInventory;
class PlayerScriptsContainer;
class StorageManager;

// The parts of the player and the saved game that doors, windows, furniture and houses read,
// reached through the registry. Each is null (or 0) when the scene lacks it.
class PlayerLookup {
public:
    [[nodiscard]] static PlayerScriptsContainer* Player();
    [[nodiscard]] static FPSControllerNewInputs* Controller();
    [[nodiscard]] static PlayerInventory* Bag();
    [[nodiscard]] static StorageManager* Storage();
    // The player's level from the saved game.
    [[nodiscard]] static int Level();
};

}  // namespace game
