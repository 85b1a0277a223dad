/*
 * Translates between area indices and names through one shared table: a linear, case-sensitive
 * search one way, a range-checked lookup the other.
 */
#include "engine/nav/NavAreas.h"

namespace engine {

int NavAreas::GetAreaFromName(std::string_view name) {
    for (int area = 0; area < kCount; ++area) {
        if (kNames[static_cast<std::size_t>(area)] == name) return area;
    }
    return -1;
}

std::string_view NavAreas::AreaName(int area) {
    return area >= 0 && area < kCount ? kNames[static_cast<std::size_t>(area)] : std::string_view();
}

}  // namespace engine
