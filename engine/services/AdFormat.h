#pragma once

#include <string_view>

namespace engine {

// The kinds of advert a network serves.
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };

// The format's name as the networks report it ("INTER", "REWARDED", ...).
[[nodiscard]] constexpr std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::RewardedInterstitial:
            return "REWARDED_INTER";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
    }
    return "BANNER";
}

}  // namespace engine
