#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The physics layer of everything the player can aim at; the aiming ray sees only this layer
// unless its scene says otherwise.
class InteractionLayer {
public:
    static constexpr int kIndex = 8;
    static constexpr std::string_view kName = "Interactable";

    // Names the layer the first time it is asked for, then returns its index.
    [[nodiscard]] static int Index();
    [[nodiscard]] static std::uint32_t Mask() { return 1u << Index(); }
    // What the player's aim sees: usable things, and the walls, floors and car bodies of the
    // default layer in front of them, so nothing is used through a wall or a shut drawer.
    [[nodiscard]] static std::uint32_t AimMask();
};

}  // namespace game
