#pragma once

#include <ostream>

namespace engine {

class TypeRegistry;

// Writes what scene files can say, as a level designer looks it up: every component type with
// its fields (their types and defaults, inherited ones included) and by-name methods, then the
// records, enumerations and generators. `prowl --list-components` prints it.
void WriteComponentReference(const TypeRegistry& types, std::ostream& out);

}  // namespace engine
