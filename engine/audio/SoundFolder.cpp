/*
 * Both functions resolve paths through the current content folder, and both turn a failed resolve
 * into an empty result: an empty string or a null clip.
 */
#include "engine/audio/SoundFolder.h"

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/platform/ContentFolder.h"

namespace engine {

std::string SoundFolder() {
    return ContentFolder::Current().Resolve("sounds").value_or(std::string());
}

std::shared_ptr<const AudioClip> LoadGeneratedSound(std::string_view name) {
    const std::optional<std::string> path =
        ContentFolder::Current().Resolve("sounds/" + std::string(name) + ".wav");
    return path ? AudioClip::LoadWav(*path) : nullptr;
}

}  // namespace engine
