#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// "Block": a box drawn on its object (`size` across, centred on it, in `color`, `unlit` for
// lamps and screens) and, when `solid`, a box collider of the same size, so a slab, a wall or a
// table top is written once. Every copy of a template's block shares its mesh and material.
void RegisterBuildingBlocks(engine::TypeRegistry& types);

}  // namespace content
