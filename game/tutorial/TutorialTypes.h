#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the tutorial overlay and the button lessons' task types with their fields, so the
// lessons are written as task objects in the mission files.
void RegisterTutorialTypes(engine::TypeRegistry& types);

}  // namespace game
