#include "engine/audio/SoundFolder.h"

#ifndef PROWL_SOUND_FOLDER
#error "PROWL_SOUND_FOLDER is set by tools/sound_generator/CMakeLists.txt"
#endif

namespace engine {

std::string SoundFolder() {
    return PROWL_SOUND_FOLDER;
}

}  // namespace engine
