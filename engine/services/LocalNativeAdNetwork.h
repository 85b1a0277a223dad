#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "engine/services/NativeAdNetwork.h"
#include "engine/services/TimedWorker.h"

namespace engine {

class ServiceClock;

// A native-ad network that runs on this machine and serves the game's own adverts (its
// features, as the full-screen house adverts do) for the game's cards to draw. Loads take
// `loadSeconds` and fill with probability `fillRate`. An advert counts one impression, the first
// its view reports, and every click after it has loaded. Notices come from the network's own
// worker thread, as they would from a real network, or on the main thread in the frames of a
// stepped service clock.
class LocalNativeAdNetwork : public NativeAdNetwork {
public:
    struct Settings {
        std::string name = "ProwlNative";
        // Shown as the sponsor of every advert.
        std::string advertiser = "Prowl";
        // Chance (0 to 1) that a load brings an advert.
        double fillRate = 1.0;
        // Seconds a load takes: real ones, or game seconds on a stepped clock.
        double loadSeconds = 0.0;
        std::uint64_t seed = 1;
    };

    // Answers on the clock's frames when `clock` is stepped, else from a thread of its own.
    explicit LocalNativeAdNetwork(Settings settings, ServiceClock* clock = nullptr);
    // Stops the worker; notices not yet delivered are dropped.
    ~LocalNativeAdNetwork() override = default;
    LocalNativeAdNetwork(const LocalNativeAdNetwork&) = delete;
    LocalNativeAdNetwork& operator=(const LocalNativeAdNetwork&) = delete;

    [[nodiscard]] const std::string& Name() const override { return settings_.name; }
    void Initialize(std::function<void()> done) override;
    [[nodiscard]] bool IsInitialized() const override;
    int Load(const std::string& unitId, NativeAdListener& listener) override;
    void ReportImpression(int adId) override;
    void ReportClicked(int adId) override;
    void Release(int adId) override;

private:
    struct Request {
        std::string unitId;
        NativeAdListener* listener = nullptr;
        bool loaded = false;
        bool impressed = false;
    };

    // Fills the request or fails it. From the worker.
    void Complete(int adId);
    // Calls the advert's listener, while it is held, under the notice lock. From the worker.
    void Notify(int adId, const std::function<void(NativeAdListener&)>& notice);

    Settings settings_;

    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::mt19937_64 random_;
    std::map<int, Request> requests_;
    int nextId_ = 1;
    int nextCreative_ = 0;

    // Held while a listener is called, so that Release waits for a notice in progress. Taken
    // before `mutex_` where both are.
    std::mutex noticeMutex_;

    // Last, so it stops before the state its tasks use goes.
    TimedWorker worker_;
};

}  // namespace engine
