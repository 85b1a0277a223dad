#pragma once

namespace game {

// Names of the analytics events' details.
struct AnalyticsEventTags {
    static constexpr const char* GAME_PLAY_AD_DETAIL = "gameplay_ad_detail";
};

}  // namespace game
