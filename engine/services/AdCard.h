#pragma once

#include <string>

#include "engine/services/AdFormat.h"
#include "engine/services/BannerSize.h"

namespace engine {

// One advert as a presenter draws it.
struct AdCard {
    // Unique per network while it runs; the presenter reports back with it.
    int id = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    std::string networkName;
    std::string headline;
    std::string body;
    // Banners: where on the screen ("top", "bottom", "bottom-left", ...).
    std::string position;
    BannerSize bannerSize = BannerSize::Strip;
    // Seconds (real time) before a full-screen card may be closed.
    float closeDelaySeconds = 0.0f;
    // Rewarded formats: seconds (real time) the card must run before the reward is earned.
    float rewardSeconds = 0.0f;
};

}  // namespace engine
