#pragma once

#include <cstdint>

namespace engine {

// A handle to one sound started on the AudioDevice. It goes stale (the device reports it
// inactive) once the sound ends, is stopped, or its voice is taken for a newer sound.
struct AudioVoice {
    int slot = -1;
    std::uint32_t generation = 0;
};

}  // namespace engine
