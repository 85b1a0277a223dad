/*
 * Serves built-in native adverts, tracking each by the id that Load returns. A request keeps its
 * listener from Load until Release, and loading, impressions and clicks look it up again by id
 * when their task runs, so work for a released ad fades out silently. Notices pass through Notify,
 * which holds noticeMutex_ during the callback; Release takes the same mutex, and so cannot return
 * while a listener is being called.
 */
#include "engine/services/LocalNativeAdNetwork.h"

#include <utility>

#include "engine/services/HouseAdCreative.h"
#include "engine/services/NativeAd.h"
#include "engine/services/NativeAdListener.h"

namespace engine {

LocalNativeAdNetwork::LocalNativeAdNetwork(Settings settings, ServiceClock* clock)
    : settings_(std::move(settings)), random_(settings_.seed), worker_(clock) {}

void LocalNativeAdNetwork::Initialize(std::function<void()> done) {
    worker_.Post(0.0, [this, done = std::move(done)] {
        {
            std::lock_guard lock(mutex_);
            initialized_ = true;
        }
        if (done) done();
    });
}

bool LocalNativeAdNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// The id is returned before the outcome is known, and the listener must stay alive until Release.
// A failed request keeps its entry too, so it also needs a Release.
int LocalNativeAdNetwork::Load(const std::string& unitId, NativeAdListener& listener) {
    int id = 0;
    bool initialized = false;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        // Stored before the task is posted, since both Complete and Notify find the listener
        // through this entry.
        requests_[id] = Request{unitId, &listener};
        initialized = initialized_;
    }
    if (!initialized) {
        worker_.Post(0.0, [this, id] {
            Notify(id,
                   [id](NativeAdListener& l) { l.OnNativeAdLoadFailed(id, "not initialised"); });
        });
        return id;
    }
    worker_.Post(settings_.loadSeconds, [this, id] { Complete(id); });
    return id;
}

void LocalNativeAdNetwork::Complete(int adId) {
    NativeAd ad;
    bool filled = false;
    {
        std::lock_guard lock(mutex_);
        const auto found = requests_.find(adId);
        // Leaves before the draw, so a released request uses up neither a random number nor a
        // creative.
        if (found == requests_.end()) return;  // released while it loaded
        filled = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate;
        if (filled) {
            const HouseAdCreative& creative =
                kHouseAdCreatives[nextCreative_++ % kHouseAdCreatives.size()];
            ad.id = adId;
            ad.unitId = found->second.unitId;
            ad.networkName = settings_.name;
            ad.headline = creative.headline;
            ad.body = creative.body;
            ad.callToAction = creative.callToAction;
            ad.advertiser = settings_.advertiser;
            // Opens the way for impressions and clicks, which are ignored for an ad that is still
            // loading or got no fill.
            found->second.loaded = true;
        }
    }
    if (filled) {
        // Sent after mutex_ is released, because Notify locks it again. The ad can be captured by
        // reference since the callback runs before this function returns.
        Notify(adId, [&ad](NativeAdListener& l) { l.OnNativeAdLoaded(ad); });
    } else {
        Notify(adId, [adId](NativeAdListener& l) { l.OnNativeAdLoadFailed(adId, "no fill"); });
    }
}

void LocalNativeAdNetwork::ReportImpression(int adId) {
    {
        std::lock_guard lock(mutex_);
        const auto found = requests_.find(adId);
        if (found == requests_.end() || !found->second.loaded || found->second.impressed) return;
        // Marked under the same lock as the test, so repeated reports give one impression. Clicks
        // have no such mark, and each report is passed on.
        found->second.impressed = true;
    }
    worker_.Post(0.0, [this, adId] {
        Notify(adId, [adId](NativeAdListener& l) { l.OnNativeAdImpression(adId); });
    });
}

void LocalNativeAdNetwork::ReportClicked(int adId) {
    {
        std::lock_guard lock(mutex_);
        const auto found = requests_.find(adId);
        if (found == requests_.end() || !found->second.loaded) return;
    }
    worker_.Post(0.0, [this, adId] {
        Notify(adId, [adId](NativeAdListener& l) { l.OnNativeAdClicked(adId); });
    });
}

void LocalNativeAdNetwork::Release(int adId) {
    // Taken before mutex_, in the same order as in Notify; the reverse order could deadlock the
    // two. After this returns, the listener gets no more calls for this id and may be destroyed if
    // it has no other ads.
    std::lock_guard notices(noticeMutex_);
    std::lock_guard lock(mutex_);
    requests_.erase(adId);
}

void LocalNativeAdNetwork::Notify(int adId, const std::function<void(NativeAdListener&)>& notice) {
    std::lock_guard notices(noticeMutex_);
    NativeAdListener* listener = nullptr;
    {
        std::lock_guard lock(mutex_);
        const auto found = requests_.find(adId);
        // Looked up at delivery time, so a notice queued before Release finds nothing and is
        // dropped.
        if (found != requests_.end()) listener = found->second.listener;
    }
    if (listener) notice(*listener);
}

}  // namespace engine
