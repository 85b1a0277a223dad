#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box, by its centre and half-size (metres).
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    [[nodiscard]] glm::vec3 Min() const { return center - extents; }
    [[nodiscard]] glm::vec3 Max() const { return center + extents; }
    [[nodiscard]] glm::vec3 Size() const { return extents * 2.0f; }
    [[nodiscard]] bool Contains(const glm::vec3& point) const {
        const glm::vec3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    [[nodiscard]] static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    // The box around this one after `transform` (rotation and scale included).
    [[nodiscard]] Bounds Transformed(const glm::mat4& transform) const {
        const glm::vec3 c = glm::vec3(transform * glm::vec4(center, 1.0f));
        const glm::mat3 m = glm::mat3(transform);
        const glm::vec3 e =
            glm::abs(m[0]) * extents.x + glm::abs(m[1]) * extents.y + glm::abs(m[2]) * extents.z;
        return {c, e};
    }
};

}  // namespace engine
