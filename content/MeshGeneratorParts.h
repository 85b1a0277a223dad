#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Result.h"
#include "engine/core/ValueType.h"
#include "engine/render/Mesh.h"

// What the content's mesh generators share: the result a mesh generator returns, the kind of a
// colour parameter, the colour a part takes when the file gives none, and a placement at a point.
namespace content::mesh_parts {

using MeshResult = engine::Result<std::shared_ptr<engine::Mesh>>;

inline constexpr engine::ValueKind kColour = engine::ValueKind::Colour;
inline const glm::vec4 kWhite(1.0f);

inline glm::mat4 At(const glm::vec3& position) {
    return glm::translate(glm::mat4(1.0f), position);
}

}  // namespace content::mesh_parts
