#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the game's component types with their scene-set fields and by-name methods, and
// the records and enumerations their fields use, and names the game's layers. Hosts call it
// after the engine's.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace game
