#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <utility>

#include "engine/services/AdCard.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/TimedWorker.h"

namespace engine {

class AdListener;
class AdPresenter;
class ServiceClock;

// An ad network that runs on this machine and serves the game's own adverts (house ads for the
// game's features) as cards that a presenter draws. Loads take `loadSeconds` and fill with
// probability `fillRate`; every shown advert earns `revenuePerAd`. Notices come from the
// network's own worker thread, as they would from a real network, or on the main thread in the
// frames of a stepped service clock.
class LocalAdNetwork : public AdNetwork {
public:
    struct Settings {
        std::string name = "ProwlAds";
        // The mediation layer reported with revenue.
        std::string platform = "ProwlMediation";
        // Chance (0 to 1) that a load brings an advert.
        double fillRate = 1.0;
        // Earned per shown advert, in `currency`.
        double revenuePerAd = 0.002;
        std::string currency = "USD";
        // Seconds a load takes: real ones, or game seconds on a stepped clock.
        double loadSeconds = 0.0;
        float closeDelaySeconds = 3.0f;
        float rewardSeconds = 5.0f;
        std::uint64_t seed = 1;
    };

    // Answers on the clock's frames when `clock` is stepped, else from a thread of its own.
    explicit LocalAdNetwork(Settings settings, ServiceClock* clock = nullptr);
    // Stops the worker; notices not yet delivered are dropped.
    ~LocalAdNetwork() override = default;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    [[nodiscard]] const std::string& Name() const override { return settings_.name; }
    void SetListener(AdListener* listener) override;
    void SetPresenter(AdPresenter* presenter) override;
    void Initialize(std::function<void()> done) override;
    [[nodiscard]] bool IsInitialized() const override;
    void Load(AdFormat format, const std::string& unitId) override;
    [[nodiscard]] bool IsReady(AdFormat format, const std::string& unitId) const override;
    [[nodiscard]] bool IsLoading(AdFormat format, const std::string& unitId) const override;
    bool Show(AdFormat format, const std::string& unitId, const std::string& position = {},
              BannerSize size = BannerSize::Strip) override;
    void Hide(AdFormat format, const std::string& unitId) override;
    void ReportClicked(int cardId) override;
    void ReportRewardEarned(int cardId) override;
    void ReportClosed(int cardId) override;

private:
    using Unit = std::pair<AdFormat, std::string>;

    // Calls the listener (if any) under its lock. From the worker.
    void Notify(const std::function<void(AdListener&)>& notice);
    // The card of a shown advert and forgets it when `finished`; false when unknown.
    bool FindShown(int cardId, bool finished, AdCard& card);

    Settings settings_;

    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::mt19937_64 random_;
    std::map<Unit, AdCard> ready_;
    std::map<Unit, int> loading_;
    std::map<int, AdCard> shown_;
    int nextCardId_ = 1;
    int nextCreative_ = 0;

    std::mutex listenerMutex_;
    AdListener* listener_ = nullptr;
    AdPresenter* presenter_ = nullptr;  // main thread only

    // Last, so it stops before the state its tasks use goes.
    TimedWorker worker_;
};

}  // namespace engine
