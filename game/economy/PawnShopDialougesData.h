#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

// One line of the pawnbroker's: the words shown in his speech bubble and the spoken clip, whose
// length sets how long the bubble stays up.
struct PawnShopDialougesData {
    std::string dialouge;
    std::shared_ptr<const engine::AudioClip> dialougeClip;
};

}  // namespace game
