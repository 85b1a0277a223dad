#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The render layer of the inventory preview models: only the inspection camera draws it.
class InventoryItemLayer {
public:
    static constexpr int kIndex = 9;
    static constexpr std::string_view kName = "InventoryItem";

    // Names the layer the first time it is asked for, then returns its index.
    [[nodiscard]] static int Index();
    [[nodiscard]] static std::uint32_t Mask() { return 1u << Index(); }
};

}  // namespace game
