#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/AdRevenue.h"
#include "game/frame/Singleton.h"
#include "game/services/GAAdType.h"

namespace game {

// Reports play progress and adverts to the game-analytics service. Level numbers sent are the
// game's mission counter plus 100. One for the whole run (the first created is kept across scene
// loads; later copies remove themselves).
class GameAnalyticsManager : public Qelt::Singleton<GameAnalyticsManager> {
public:
    static constexpr int LevelOffset = 100;

    // The manager of the run, or null; callers test for it before reporting.
    [[nodiscard]] static GameAnalyticsManager* Current() { return instance.Get(); }

    // Adverts that earned revenue since the last SetNewAdDetailInfo.
    int interstialAds = 0;
    int rewardedAds = 0;
    // The name of the per-advert custom event, and where it happens (kept, not sent).
    std::string currentAdDetail;
    std::string currentEnvironment;
    // The placement of the advert being requested, sent as "sublocation".
    std::string CurrentLocation;
    // Set by the callers before a progression event.
    int CurrentLevelNo = 0;

    // Whether the service has finished initialising; advert events wait for it.
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    // Resets both advert counters and keeps the two texts.
    void SetNewAdDetailInfo(const std::string& adDetail, const std::string& environment);
    void ProgressionEventLevelStart();
    void ProgressionEventLevelComplete();
    void ProgressionEventLevelFail();
    // "level_ad": the adverts of the level so far.
    void LogTotalAdsEventGamePlay();

    // A parameterless custom event ("InterAd", "RewardedAd").
    void NewDesignEvent(const std::string& name);

    // Revenue of the primary network's adverts.
    void LogAdsAnaytics(GAAdType type, const engine::AdRevenue& info);
    void LogAdsType(GAAdType type, const engine::AdRevenue& info);
    // Revenue of the secondary network's adverts, `valueMicros` in millionths of the currency.
    void LogAdsAnaytics_Secondary(GAAdType type, const engine::AdRevenue& info,
                                  std::int64_t valueMicros);
    void LogAdsType_Secondary(GAAdType type, const engine::AdRevenue& info,
                              std::int64_t valueMicros);

protected:
    void OnFirstFrame() override;

private:
    void Track(const std::string& event, const nlohmann::ordered_json& parameters);
    void Progression(const char* status);
    void CountAd(GAAdType type);
    void TrackAd(GAAdType type, const std::string& network, const std::string& unit,
                 double revenue);
    [[nodiscard]] nlohmann::ordered_json CommonParameters(GAAdType type, const std::string& network,
                                                          const std::string& unit) const;
    [[nodiscard]] std::string LevelId() const;

    bool initialized_ = false;
};

}  // namespace game
