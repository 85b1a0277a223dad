#pragma once

#include "game/services/SecondaryAdUnit.h"

namespace game {

// The secondary network's rewarded adverts.
class Rewarded : public SecondaryAdUnit {
public:
    Rewarded() : SecondaryAdUnit(engine::AdFormat::Rewarded) {}
};

}  // namespace game
