/*
 * Keeps a mesh renderer in the roster that drawing walks from enable until disable or destruction,
 * and places its mesh's bounds in the world.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer::~MeshRenderer() {
    ComponentRoster<MeshRenderer>::Remove(*this);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {GetTransform().Position(), glm::vec3(0.0f)};
    return mesh->GetBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    ComponentRoster<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    ComponentRoster<MeshRenderer>::Remove(*this);
}

}  // namespace engine
