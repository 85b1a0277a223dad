#pragma once

namespace engine {
class TypeRegistry;
}

namespace content {

// Registers what the content's files refer to by name that only code can make: the object and
// mesh generators. Hosts call it after the engine's and the game's registrations.
void RegisterContentTypes(engine::TypeRegistry& types);

}  // namespace content
