#pragma once

#include <string>

#include "engine/services/AdFormat.h"
#include "engine/services/AdRevenue.h"

namespace game {

// One notice of an ad network, kept until the main thread acts on it.
struct AdNotice {
    enum class Kind { Initialized, Loaded, LoadFailed, Shown, Clicked, Rewarded, Closed, Revenue };

    Kind kind = Kind::Loaded;
    engine::AdFormat format = engine::AdFormat::Interstitial;
    std::string unitId;
    std::string reason;
    engine::AdRevenue revenue;
};

}  // namespace game
