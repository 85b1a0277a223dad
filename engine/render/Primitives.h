#pragma once

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Procedural meshes centred on the origin, Y up, fronts outside, every vertex in `color`. The
// low-poly props of the game are combined from these with Mesh::Append.
class Primitives {
public:
    // Flat faces with their own vertices, so edges stay sharp.
    [[nodiscard]] static Mesh Box(const glm::vec3& size = glm::vec3(1.0f),
                                  const glm::vec4& color = glm::vec4(1.0f));
    // On the XZ plane facing up, split into `segments` x `segments` cells.
    [[nodiscard]] static Mesh Plane(const glm::vec2& size = glm::vec2(1.0f), int segments = 1,
                                    const glm::vec4& color = glm::vec4(1.0f));
    [[nodiscard]] static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 12,
                                     const glm::vec4& color = glm::vec4(1.0f));
    // Along Y, `height` from cap to cap.
    [[nodiscard]] static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                       const glm::vec4& color = glm::vec4(1.0f));
    // Along Y, `height` from tip to tip (at least the diameter).
    [[nodiscard]] static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                      int rings = 12, const glm::vec4& color = glm::vec4(1.0f));
    // Base at -height/2, tip at +height/2.
    [[nodiscard]] static Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24,
                                   const glm::vec4& color = glm::vec4(1.0f));
};

}  // namespace engine
