#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentRoster.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform, for the cameras whose culling mask
// has the object's layer. Either part may be missing; nothing is drawn then.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;

    // The mesh's bounds in world space (empty at the object's position without a mesh).
    [[nodiscard]] Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class>
    friend class ComponentRoster;
    int rosterSlot_ = -1;
};

}  // namespace engine
