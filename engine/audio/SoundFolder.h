#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// The folder holding the sounds that the build synthesises (tools/sound_generator), one WAV
// file per sound named after it: "<SoundFolder()>/click.wav". It is "sounds" in the content
// folder; empty when there is no content folder.
[[nodiscard]] std::string SoundFolder();

// The sound the build made under that name ("click" for click.wav), or null (logged) when it
// cannot be read.
[[nodiscard]] std::shared_ptr<const AudioClip> LoadGeneratedSound(std::string_view name);

}  // namespace engine
