#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace game {

class AIBase;

// The residents the spawner created for one house, in creation order.
struct HouseAIPool {
    int houseNum = 0;
    std::vector<engine::Ref<AIBase>> houseAI;
};

}  // namespace game
