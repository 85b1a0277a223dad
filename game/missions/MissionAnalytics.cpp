#include "game/missions/MissionAnalytics.h"

#include "game/services/AnalyticsEventTags.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

// The run's analytics manager with its level number set, or null.
GameAnalyticsManager* AtLevel(int level) {
    GameAnalyticsManager* analytics = GameAnalyticsManager::Current();
    if (analytics) analytics->CurrentLevelNo = level;
    return analytics;
}

// The adverts from here on count for the level that begins.
void NewAdDetail(GameAnalyticsManager& analytics) {
    analytics.SetNewAdDetailInfo(AnalyticsEventTags::GAME_PLAY_AD_DETAIL, "GamePlay");
}

}  // namespace

void MissionAnalytics::LevelStart(int level) {
    if (GameAnalyticsManager* analytics = AtLevel(level)) {
        NewAdDetail(*analytics);
        analytics->ProgressionEventLevelStart();
    }
}

void MissionAnalytics::LevelComplete(int level) {
    if (GameAnalyticsManager* analytics = AtLevel(level)) {
        analytics->LogTotalAdsEventGamePlay();
        analytics->ProgressionEventLevelComplete();
    }
}

void MissionAnalytics::LevelFail(int level) {
    if (GameAnalyticsManager* analytics = AtLevel(level)) {
        NewAdDetail(*analytics);
        analytics->ProgressionEventLevelFail();
    }
}

}  // namespace game
