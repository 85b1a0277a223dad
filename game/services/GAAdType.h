#pragma once

#include <string_view>

namespace game {

// The game-analytics service's kinds of advert; the name is what is sent.
enum class GAAdType { Interstitial = 0, Reward = 1, Banner = 2, RewardedInter = 3 };

[[nodiscard]] constexpr std::string_view GAAdTypeName(GAAdType type) {
    switch (type) {
        case GAAdType::Interstitial:
            return "Interstitial";
        case GAAdType::Reward:
            return "Reward";
        case GAAdType::Banner:
            return "Banner";
        case GAAdType::RewardedInter:
            return "RewardedInter";
    }
    return "Banner";
}

}  // namespace game
