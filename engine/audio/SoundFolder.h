#pragma once

#include <string>

namespace engine {

// The folder holding the sounds that the build synthesises (tools/sound_generator), one WAV
// file per sound named after it: "<SoundFolder()>/click.wav".
[[nodiscard]] std::string SoundFolder();

}  // namespace engine
