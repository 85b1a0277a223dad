/*
 * Registers one generator that works in two stages. The outer function reads and checks the
 * arguments and builds the mesh and material, then returns a filler that adds the components to
 * whichever object it is given.
 */
#include "content/BuildingBlocks.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

void RegisterBuildingBlocks(engine::TypeRegistry& types) {
    using engine::GeneratorArgs;
    using engine::MakeParam;
    using Filler = engine::GeneratorInfo::ObjectFiller;
    types.AddObjectGenerator(
        "Block",
        {MakeParam("size", glm::vec3(1.0f)),
         MakeParam("color", glm::vec4(1.0f), engine::ValueKind::Colour), MakeParam("solid", true),
         MakeParam("unlit", false)},
        [](const GeneratorArgs& args, engine::Engine&) -> engine::Result<Filler> {
            const glm::vec3 size = args.Get<glm::vec3>("size");
            // One side at zero or below is enough to refuse the block, so {2, 0, 1} fails on its y
            // before a mesh is made.
            if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f)
                return engine::Result<Filler>::Fail("a block's size is positive every way");
            auto mesh = std::make_shared<engine::Mesh>(engine::Primitives::Box(size));
            auto material = std::make_shared<engine::Material>(args.Get<glm::vec4>("color"));
            material->unlit = args.Get<bool>("unlit");
            const bool solid = args.Get<bool>("solid");
            // Captured by value because the filler runs after this function has returned; the
            // shared pointers keep the one mesh and material alive for it.
            return Filler([mesh, material, size, solid](engine::SceneObject& object) {
                object.AddComponent<engine::MeshRenderer>(mesh, material);
                if (solid) object.AddComponent<engine::BoxCollider>().SetSize(size);
            });
        });
}

}  // namespace content
