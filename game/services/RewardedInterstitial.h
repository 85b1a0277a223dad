#pragma once

#include "game/services/SecondaryAdUnit.h"

namespace game {

// The secondary network's rewarded full-screen adverts.
class RewardedInterstitial : public SecondaryAdUnit {
public:
    RewardedInterstitial() : SecondaryAdUnit(engine::AdFormat::RewardedInterstitial) {}
};

}  // namespace game
