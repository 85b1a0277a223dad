/*
 * Defines the layer through a function-local static, so repeated calls do not define it again.
 */
#include "game/items/InventoryItemLayer.h"

#include "engine/core/Layers.h"

namespace game {

int InventoryItemLayer::Index() {
    static const bool defined = engine::Layers::Define(kIndex, kName);
    static_cast<void>(defined);
    return kIndex;
}

}  // namespace game
