#pragma once

#include <string>

namespace engine {

// One native advert: the parts that the game's own card lays out in its own style.
struct NativeAd {
    // Unique per network while it runs; the view reports back with it.
    int id = 0;
    std::string unitId;
    std::string networkName;
    std::string headline;
    std::string body;
    // The button's caption ("SHOP NOW").
    std::string callToAction;
    // Who placed the advert, shown as the sponsor.
    std::string advertiser;
};

}  // namespace engine
