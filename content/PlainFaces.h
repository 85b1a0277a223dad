#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {
class Engine;
}

namespace content {

// A one-colour square picture for button and row faces, drawn untinted so the chosen face reads
// at once.
struct PlainFace {
    const char* name;
    std::array<std::uint8_t, 4> rgba;
};

// Adds the faces to the scene's atlas and packs it, once: a reloaded scene finds them there.
void ProvidePlainFaces(engine::Engine& engine, std::span<const PlainFace> faces);

}  // namespace content
