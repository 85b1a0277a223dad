/*
 * Turns a bare sound name into the path of a WAV file in a folder fixed at compile time, and loads
 * it through AudioClip.
 */
#include "engine/audio/SoundFolder.h"

#include "engine/audio/AudioClip.h"

#ifndef PROWL_SOUND_FOLDER
#error "PROWL_SOUND_FOLDER is set by tools/sound_generator/CMakeLists.txt"
#endif

namespace engine {

std::string SoundFolder() {
    return PROWL_SOUND_FOLDER;
}

std::shared_ptr<const AudioClip> LoadGeneratedSound(std::string_view name) {
    return AudioClip::LoadWav(SoundFolder() + "/" + std::string(name) + ".wav");
}

}  // namespace engine
