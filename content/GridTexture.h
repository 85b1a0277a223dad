#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// "GridTexture", on the object of a terrain editor (the digging field, the denting sheet): gives
// the editor a repeating tile of `tilePixels` a side in `field`, with a `line` `linePixels` wide
// along two of its edges, so the surface reads as a grid of unit cells.
void RegisterGridTexture(engine::TypeRegistry& types);

}  // namespace content
