#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/audio/SoundId.h"

namespace game {

class PlaySfx;

// One entry of the SoundCollection: the effects that can answer for `soundId`. With several,
// each request picks one at random so repeated sounds vary.
struct SoundItem {
    SoundId soundId = SoundId::Click;
    std::vector<engine::Ref<PlaySfx>> source;
};

}  // namespace game
