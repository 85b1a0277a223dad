#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// The navigation areas every scene shares. A polygon of the navigation mesh lies in exactly one
// area; queries and agents take a bit mask of the areas they may use, bit i standing for area i.
// The first three are the engine's own: "Walkable" is what the mesh builder finds walkable before
// any volume marks it, "Not Walkable" cuts holes into it, "Jump" is the default of off-mesh links.
class NavAreas {
public:
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;
    static constexpr int kJump = 2;
    static constexpr int kSideWalk = 3;
    static constexpr int kWalkAndRoad = 4;
    static constexpr int kRoad = 5;
    static constexpr int kHouseAI = 6;
    static constexpr int kCount = 7;

    static constexpr std::uint32_t kAllAreas = ~0u;

    // The area's index, or -1 for an unknown name.
    [[nodiscard]] static int GetAreaFromName(std::string_view name);
    // Empty for an index out of range.
    [[nodiscard]] static std::string_view AreaName(int area);
    // The area's bit; 0 for an index out of range.
    [[nodiscard]] static std::uint32_t Bit(int area) {
        return area >= 0 && area < kCount ? 1u << area : 0u;
    }

private:
    static constexpr std::array<std::string_view, kCount> kNames{
        "Walkable", "Not Walkable", "Jump", "SideWalk", "WalkAndRoad", "Road", "HouseAI"};
};

}  // namespace engine
