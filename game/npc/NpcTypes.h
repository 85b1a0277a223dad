#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the characters (residents, officers and their shared base), the spawner with its
// pool and resident records, and the police car's lights, so that character templates and the
// houses' resident data are written in scene and template files.
void RegisterNpcTypes(engine::TypeRegistry& types);

}  // namespace game
