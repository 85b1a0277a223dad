#pragma once

#include <string_view>

#include "engine/core/Result.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

// The game's sound catalogue, listed in a data file ("data/sounds.json"): each sound's id, the
// generated clip it plays, its kind (Effect played once, LoopEffect that rings until stopped,
// Music faded in and out), its level and its pitch range, plus the music's fade times.
//
// Reads and checks the list; what it hands back adds to an object the SoundCollection and one
// child per sound, each with its audio source and PlaySfx. The first catalogue built serves the
// whole run; later it adds nothing. A sound whose clip cannot be read is logged and left out.
[[nodiscard]] engine::Result<engine::GeneratorInfo::ObjectFiller> ReadSoundCatalogue(
    engine::Engine& engine, std::string_view file);

// A "SoundCollection" object with the catalogue of "data/sounds.json"; a list that cannot be
// read is logged and the object stays empty.
void BuildSoundCollection(engine::Scene& scene);

}  // namespace content
