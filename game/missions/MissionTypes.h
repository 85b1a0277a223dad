#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the mission manager and handler, the Mission record, every task type with the
// fields it shares through MissionTask and its own, and the mission-fail zone, so that a
// designer writes a mission as a list of task objects in a scene or template file.
void RegisterMissionTypes(engine::TypeRegistry& types);

}  // namespace game
