/*
 * Defines the layer under its name on first request and combines layer bits into the aim's mask.
 */
#include "game/world/InteractionLayer.h"

#include "engine/core/Layers.h"

namespace game {

int InteractionLayer::Index() {
    static const bool defined = engine::Layers::Define(kIndex, kName);
    static_cast<void>(defined);
    return kIndex;
}

std::uint32_t InteractionLayer::AimMask() {
    return Mask() | (1u << engine::Layers::kDefault);
}

}  // namespace game
