#pragma once

#include "game/services/SecondaryAdUnit.h"

namespace game {

// The secondary network's full-screen adverts between moments of play.
class Interstitial : public SecondaryAdUnit {
public:
    Interstitial() : SecondaryAdUnit(engine::AdFormat::Interstitial) {}
};

}  // namespace game
