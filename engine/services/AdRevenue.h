#pragma once

#include <cstdint>
#include <string>

#include "engine/services/AdFormat.h"

namespace engine {

// What one shown advert earned, as its network reports it.
struct AdRevenue {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    // The mediation platform, the network and the network's own source that served it.
    std::string platform;
    std::string networkName;
    std::string adSourceName;
    std::string adSourceId;
    double value = 0.0;
    std::int64_t valueMicros = 0;
    std::string currency = "USD";
};

}  // namespace engine
