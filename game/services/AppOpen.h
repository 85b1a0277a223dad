#pragma once

#include "game/services/SecondaryAdUnit.h"

namespace game {

// The secondary network's adverts shown as the game comes back.
class AppOpen : public SecondaryAdUnit {
public:
    AppOpen() : SecondaryAdUnit(engine::AdFormat::AppOpen) {}
};

}  // namespace game
