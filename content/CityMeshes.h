#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// The City's procedural meshes, each standing on its origin unless it says otherwise:
// "LaneDashes" (centre-line dashes along x or z at the given offsets, on the road's top),
// "ZebraStripes" (the stripes of a crossing whose walk runs along z), "Fence" (posts every two
// metres and two rails along x, centred on the origin), "Post", "Mailbox", "Tree" (a
// broad-leaved tree or a pine) and "LampPole" (a street lamp's pole with its arm out along +z).
void RegisterCityMeshes(engine::TypeRegistry& types);

}  // namespace content
