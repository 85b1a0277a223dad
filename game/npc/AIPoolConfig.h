#pragma once

#include "engine/core/Template.h"
#include "game/npc/AIType.h"

namespace game {

// One pool of characters the spawner builds, set in the scene.
struct AIPoolConfig {
    AIType type = AIType::Road;
    // The character copied into the pool ("template" in the scene files).
    engine::Template template_;
    int minCount = 0;
    // Inclusive.
    int maxCount = 0;
    // Road only: how many pedestrians are kept walking at once.
    int maxActive = 0;
};

}  // namespace game
