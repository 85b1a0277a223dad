#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/items/PlayerInventoryModelHandler.h"

namespace game {

// One hidden preview copy of an item's model, made the first time the bag needs it.
struct PlayerInventoryModelsData {
    std::string itemName;
    engine::Ref<PlayerInventoryModelHandler> objectModel;
};

}  // namespace game
