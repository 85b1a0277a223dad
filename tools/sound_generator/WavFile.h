#pragma once

#include <optional>
#include <string>

#include "Sound.h"

namespace soundgen {

// Writes 16-bit PCM at kRate, through a temporary file renamed over `path`, so an interrupted
// build never leaves a half-written sound behind. False (with the reason on standard error)
// when it cannot be written.
bool WriteWav(const std::string& path, const Sound& sound);

// Mono 16-bit speech as espeak-ng writes it; each sample in [-1, 1].
struct Recording {
    Signal samples;
    int rate = 0;
};
// Empty when the file is not mono 16-bit PCM WAV.
[[nodiscard]] std::optional<Recording> ReadMonoWav(const std::string& path);

}  // namespace soundgen
