#pragma once

#include "content/ContentTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/EngineTypes.h"
#include "game/frame/GameTypes.h"

namespace test {

// What the game's files may name, as the game registers it: the engine's types, the game's and
// the content's generators. The screens' template files need all three.
inline void RegisterAllTypes(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    game::RegisterGameTypes(types);
    content::RegisterContentTypes(types);
}

}  // namespace test
