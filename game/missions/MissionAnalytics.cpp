#include "game/missions/MissionAnalytics.h"

#include "game/services/AnalyticsEventTags.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

constexpr const char* kEnvironment = "GamePlay";

}  // namespace

void MissionAnalytics::LevelStart(int level) {
    GameAnalyticsManager* analytics = GameAnalyticsManager::Current();
    if (!analytics) return;
    analytics->CurrentLevelNo = level;
    analytics->SetNewAdDetailInfo(AnalyticsEventTags::GAME_PLAY_AD_DETAIL, kEnvironment);
    analytics->ProgressionEventLevelStart();
}

void MissionAnalytics::LevelComplete(int level) {
    GameAnalyticsManager* analytics = GameAnalyticsManager::Current();
    if (!analytics) return;
    analytics->CurrentLevelNo = level;
    analytics->LogTotalAdsEventGamePlay();
    analytics->ProgressionEventLevelComplete();
}

void MissionAnalytics::LevelFail(int level) {
    GameAnalyticsManager* analytics = GameAnalyticsManager::Current();
    if (!analytics) return;
    analytics->CurrentLevelNo = level;
    analytics->SetNewAdDetailInfo(AnalyticsEventTags::GAME_PLAY_AD_DETAIL, kEnvironment);
    analytics->ProgressionEventLevelFail();
}

}  // namespace game
