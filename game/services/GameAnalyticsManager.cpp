/*
 * Builds the game's analytics events and sends them through Track to the "game" channel. Level
 * progress and per-level totals use the level ID, while advert events combine the kind, the
 * network, the unit and the current location. The LogAds methods do nothing until OnFirstFrame has
 * found the service ready. Two of them also raise the counters that LogTotalAdsEventGamePlay
 * reports and SetNewAdDetailInfo clears.
 */
#include "game/services/GameAnalyticsManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"

namespace game {
namespace {

constexpr const char* kService = "game";

// Converts millionths of a currency unit to whole units: 2,500 micros become 0.0025.
double FromMicros(std::int64_t micros) {
    return static_cast<double>(micros) / 1'000'000.0;
}

}  // namespace

void GameAnalyticsManager::OnFirstFrame() {
    if (initialized_) return;
    const engine::AnalyticsService* service = GetEngine().Systems().Get<engine::AnalyticsService>();
    // Readiness is sampled here once, so a service that becomes ready later does not switch the
    // LogAds methods on.
    initialized_ = service && service->Ready();
    if (!initialized_) engine::Log::Warning("Game analytics is not available in this run");
}

void GameAnalyticsManager::Track(const std::string& event,
                                 const nlohmann::ordered_json& parameters) {
    // Looks the service up for each event and silently drops the event when there is none.
    if (engine::AnalyticsService* service = GetEngine().Systems().Get<engine::AnalyticsService>()) {
        service->Track(kService, event, parameters);
    }
}

std::string GameAnalyticsManager::LevelId() const {
    // The offset is added before the conversion to text, so progress and advert events carry the
    // same level number.
    return std::to_string(CurrentLevelNo + LevelOffset);
}

void GameAnalyticsManager::SetNewAdDetailInfo(const std::string& adDetail,
                                              const std::string& environment) {
    // Starts a new count, so totals sent later cover only adverts since this call. The detail also
    // becomes the event name used by the LogAdsAnaytics methods.
    interstialAds = 0;
    rewardedAds = 0;
    currentAdDetail = adDetail;
    currentEnvironment = environment;
}

void GameAnalyticsManager::Progression(const char* status) {
    Track("progression", {{"status", status}, {"tag", "Levels"}, {"value", LevelId()}});
}

void GameAnalyticsManager::ProgressionEventLevelStart() {
    Progression("Start");
}

void GameAnalyticsManager::ProgressionEventLevelComplete() {
    Progression("Complete");
}

void GameAnalyticsManager::ProgressionEventLevelFail() {
    Progression("Fail");
}

// Sends the counters as text without resetting them: two interstitials and one rewarded advert
// give a total_ads of "3".
void GameAnalyticsManager::LogTotalAdsEventGamePlay() {
    Track("level_ad", {{"level_ID", LevelId()},
                       {"total_ads", std::to_string(interstialAds + rewardedAds)},
                       {"rewarded", std::to_string(rewardedAds)},
                       {"interstitial", std::to_string(interstialAds)},
                       {"location", "LVL"},
                       {"environment", "Gameplay"}});
}

void GameAnalyticsManager::NewDesignEvent(const std::string& name) {
    Track(name, nlohmann::ordered_json::object());
}

nlohmann::ordered_json GameAnalyticsManager::CommonParameters(GAAdType type,
                                                              const std::string& network,
                                                              const std::string& unit) const {
    // The JSON library turns a list of pairs that each begin with a string into an object, and the
    // ordered type keeps the keys in this sequence.
    return {{"ad_type", std::string(GAAdTypeName(type))},
            {"network_name", network},
            {"ad_unit_name", unit},
            {"sublocation", CurrentLocation},
            {"location", "LVL"},
            {"environment", "Gameplay"},
            {"level_ID", LevelId()}};
}

// Banner and RewardedInter leave both counters unchanged, so they do not enter the level totals.
void GameAnalyticsManager::CountAd(GAAdType type) {
    if (type == GAAdType::Reward) ++rewardedAds;
    if (type == GAAdType::Interstitial) ++interstialAds;
}

// The revenue event shared by all four LogAds methods; the caller must already have converted the
// amount to whole currency units.
void GameAnalyticsManager::TrackAd(GAAdType type, const std::string& network,
                                   const std::string& unit, double revenue) {
    Track("ad", {{"ad_type", std::string(GAAdTypeName(type))},
                 {"network_name", network},
                 {"ad_unit_name", unit},
                 {"revenue", revenue}});
}

// Counts the advert, reports its revenue, then sends a detail event named by currentAdDetail.
// Banners and RewardedInter stop after the revenue event.
void GameAnalyticsManager::LogAdsAnaytics(GAAdType type, const engine::AdRevenue& info) {
    if (!initialized_) return;
    CountAd(type);
    TrackAd(type, info.networkName, info.unitId, info.value);
    if (type == GAAdType::Interstitial || type == GAAdType::Reward) {
        Track(currentAdDetail, CommonParameters(type, info.networkName, info.unitId));
    }
}

// Differs from LogAdsAnaytics in using fixed event names and leaving the counters alone, so
// calling both for one advert counts it once but sends its revenue event twice.
void GameAnalyticsManager::LogAdsType(GAAdType type, const engine::AdRevenue& info) {
    if (!initialized_) return;
    TrackAd(type, info.networkName, info.unitId, info.value);
    if (type == GAAdType::Reward) {
        Track("RewardedAd", CommonParameters(type, info.networkName, info.unitId));
    } else if (type == GAAdType::Interstitial) {
        Track("InterstialAd", CommonParameters(type, info.networkName, info.unitId));
    }
}

// Takes the revenue from valueMicros, not from info.value, and names the advert by its source
// rather than by network and unit.
void GameAnalyticsManager::LogAdsAnaytics_Secondary(GAAdType type, const engine::AdRevenue& info,
                                                    std::int64_t valueMicros) {
    if (!initialized_) return;
    CountAd(type);
    TrackAd(type, info.adSourceName, info.adSourceId, FromMicros(valueMicros));
    // RewardedInter gets a detail event here, unlike in LogAdsAnaytics.
    if (type != GAAdType::Banner) {
        Track(currentAdDetail, CommonParameters(type, info.adSourceName, info.adSourceId));
    }
}

void GameAnalyticsManager::LogAdsType_Secondary(GAAdType type, const engine::AdRevenue& info,
                                                std::int64_t valueMicros) {
    if (!initialized_) return;
    TrackAd(type, info.adSourceName, info.adSourceId, FromMicros(valueMicros));
    // Each kind that reaches the final Track sets a name first; Banner returns from the switch, so
    // its revenue event is all it sends.
    const char* event = nullptr;
    switch (type) {
        case GAAdType::RewardedInter:
            event = "RewardedAdInterstialAd";
            break;
        case GAAdType::Reward:
            event = "RewardedAd";
            break;
        case GAAdType::Interstitial:
            event = "InterstialAd";
            break;
        case GAAdType::Banner:
            return;
    }
    Track(event, CommonParameters(type, info.adSourceName, info.adSourceId));
}

}  // namespace game
