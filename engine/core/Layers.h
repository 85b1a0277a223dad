#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers objects can be on; physics queries and cameras filter by layer masks.
// Layer 0 is "Default", 2 is "Ignore Raycast" and 3 is "FirstPerson" (what the player holds,
// drawn over the world; see Renderer); the game names the others it uses.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kFirstPerson = 3;

    // Names a layer; returns false (and logs) for an index out of range or a name already used.
    static bool Define(int index, std::string_view name);
    // The layer's index, or -1 when no layer has that name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    [[nodiscard]] static std::string LayerToName(int index);
    // A mask of the named layers; unknown names are logged and left out.
    [[nodiscard]] static std::uint32_t Mask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t kAll = 0xFFFFFFFFu;

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace engine
