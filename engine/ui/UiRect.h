#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle given by its bottom-left and top-right corners (y up).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    [[nodiscard]] glm::vec2 Size() const { return max - min; }
    [[nodiscard]] glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so two rectangles that touch both receive a touch on the seam.
    [[nodiscard]] bool Contains(const glm::vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace engine
