#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace content {

// A drawn box of `size` centred at `position` (local to `parent`), turned by `eulerDegrees`.
engine::SceneObject& VisualBlock(engine::Scene& scene, const std::string& name,
                                 engine::Transform& parent, const glm::vec3& position,
                                 const glm::vec3& size, const glm::vec4& color,
                                 const glm::vec3& eulerDegrees = glm::vec3(0.0f));
// The same box, also solid to the player, rays and rigid bodies.
engine::SceneObject& SolidBlock(engine::Scene& scene, const std::string& name,
                                engine::Transform& parent, const glm::vec3& position,
                                const glm::vec3& size, const glm::vec4& color,
                                const glm::vec3& eulerDegrees = glm::vec3(0.0f));

}  // namespace content
