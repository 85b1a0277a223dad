/*
 * Builds coloured boxes under a given parent: one function makes the drawn object, and the other
 * calls it and adds a collider to the result.
 */
#include "content/SceneBlocks.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

engine::SceneObject& VisualBlock(engine::Scene& scene, const std::string& name,
                                 engine::Transform& parent, const glm::vec3& position,
                                 const glm::vec3& size, const glm::vec4& color,
                                 const glm::vec3& eulerDegrees) {
    engine::SceneObject& block = scene.CreateObject(name, &parent);
    block.GetTransform().SetLocalPosition(position);
    block.GetTransform().SetLocalEulerAngles(eulerDegrees);
    // The size goes into the mesh and not into the transform's scale, so objects placed under a
    // block are not stretched by it.
    block.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Primitives::Box(size)),
        std::make_shared<engine::Material>(color));
    return block;
}

engine::SceneObject& SolidBlock(engine::Scene& scene, const std::string& name,
                                engine::Transform& parent, const glm::vec3& position,
                                const glm::vec3& size, const glm::vec4& color,
                                const glm::vec3& eulerDegrees) {
    engine::SceneObject& block =
        VisualBlock(scene, name, parent, position, size, color, eulerDegrees);
    // With the scale untouched, the collider must be given the mesh's size itself. It sits on the
    // turned object, so it follows `eulerDegrees` too.
    block.AddComponent<engine::BoxCollider>().SetSize(size);
    return block;
}

}  // namespace content
