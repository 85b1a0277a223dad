#pragma once

namespace engine {

class TypeRegistry;

// Registers every engine component type with its scene-set fields and by-name methods, the
// enumerations they use, and the mesh generators for the procedural primitives. Hosts call it
// first, then the game's and the content's registrations.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
