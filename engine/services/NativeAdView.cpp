/*
 * Runs one native advert through its life, with `requestId_` as the state: 0 means nothing is
 * asked for, otherwise it is the id the network gave. OnFrame first drains the inbox, then either
 * counts down to the next request or times how long the loaded card stays visible. The network's
 * notices reach the view only through the inbox, so the inbox alone needs a lock. A request ends
 * through Drop, after a failed load or when the component is destroyed.
 */
#include "engine/services/NativeAdView.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/NativeAdListener.h"
#include "engine/services/NativeAdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Writes the network's notices down on its thread; the view takes them in its frame.
class NativeAdView::Inbox : public NativeAdListener {
public:
    struct Entry {
        enum class Kind { Loaded, LoadFailed, Impression, Clicked };
        Kind kind = Kind::Loaded;
        int adId = 0;
        NativeAd ad;
        std::string reason;
    };

    void OnNativeAdLoaded(const NativeAd& ad) override {
        Add({Entry::Kind::Loaded, ad.id, ad, {}});
    }
    void OnNativeAdLoadFailed(int adId, const std::string& reason) override {
        Add({Entry::Kind::LoadFailed, adId, {}, reason});
    }
    void OnNativeAdImpression(int adId) override { Add({Entry::Kind::Impression, adId, {}, {}}); }
    void OnNativeAdClicked(int adId) override { Add({Entry::Kind::Clicked, adId, {}, {}}); }

    // Swaps the list for an empty one under the lock, so the view handles the notices without
    // holding up the network's thread.
    [[nodiscard]] std::vector<Entry> TakeAll() {
        std::lock_guard lock(mutex_);
        return std::exchange(entries_, {});
    }

private:
    void Add(Entry entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }

    std::mutex mutex_;
    std::vector<Entry> entries_;
};

NativeAdView::NativeAdView() : inbox_(std::make_unique<Inbox>()) {}

// Defaulted here because unique_ptr needs the complete Inbox to delete it.
NativeAdView::~NativeAdView() = default;

NativeAdNetwork* NativeAdView::Network() const {
    return GetEngine().Systems().Get<NativeAdNetwork>();
}

void NativeAdView::OnFrame() {
    TakeNotices();
    const float delta = GetTime().UnscaledDeltaTime();
    if (requestId_ == 0) {
        retryIn_ -= delta;
        // `retryIn_` starts at 0, so the first frame asks at once. While the network is missing or
        // not initialized it stays at or below 0, and the next frame tries again.
        if (retryIn_ <= 0.0f) Request();
        return;
    }
    if (!ad_ || impressionReported_) return;
    if (!OnScreen()) {
        // With `impressionSeconds` at 1, a card covered after 0.9 seconds needs a full second
        // again.
        shownSeconds_ = 0.0f;
        return;
    }
    shownSeconds_ += delta;
    if (shownSeconds_ < impressionSeconds) return;
    impressionReported_ = true;
    if (NativeAdNetwork* network = Network()) network->ReportImpression(ad_->id);
}

bool NativeAdView::OnScreen() const {
    if (!adCard || !adCard->ActiveInHierarchy()) return false;
    const EventSystem* events = GetEngine().Systems().Get<EventSystem>();
    const RectTransform* rect = adCard->GetComponent<RectTransform>();
    // Without an interface to ask, the card counts as seen while it is shown.
    if (!events || !rect) return true;
    // Raycast finds only objects that take touches: a cover that ignores them does not count, and
    // the card needs a touchable graphic under its own centre.
    const SceneObject* front = events->Raycast(rect->WorldRect().Center());
    return front && front->GetTransform().IsChildOf(adCard->GetTransform());
}

void NativeAdView::Request() {
    NativeAdNetwork* network = Network();
    if (!network || !network->IsInitialized()) return;
    requestId_ = network->Load(unitId, *inbox_);
}

void NativeAdView::TakeNotices() {
    for (const Inbox::Entry& entry : inbox_->TakeAll()) {
        // Skips notices of an earlier request that were already in the inbox when it was released.
        if (entry.adId != requestId_) continue;
        switch (entry.kind) {
            case Inbox::Entry::Kind::Loaded:
                Show(entry.ad);
                break;
            case Inbox::Entry::Kind::LoadFailed:
                Log::Info("No native advert for {}: {}", unitId, entry.reason);
                // Sets `requestId_` to 0, which sends OnFrame back to counting `retryIn_` down.
                Drop();
                retryIn_ = retrySeconds;
                break;
            case Inbox::Entry::Kind::Impression:
                onImpression.Invoke();
                break;
            case Inbox::Entry::Kind::Clicked:
                onClicked.Invoke();
                break;
        }
    }
}

void NativeAdView::Show(const NativeAd& ad) {
    ad_ = ad;
    shownSeconds_ = 0.0f;
    impressionReported_ = false;
    for (auto [text, value] :
         {std::pair{headlineText.Get(), &ad.headline}, std::pair{bodyText.Get(), &ad.body},
          std::pair{callToActionText.Get(), &ad.callToAction},
          std::pair{advertiserText.Get(), &ad.advertiser}}) {
        if (text) text->text = *value;
    }
    if (adCard) adCard->SetActive(true);
}

void NativeAdView::OnPointerClick(PointerEvent& /*event*/) {
    if (!ad_) return;
    if (NativeAdNetwork* network = Network()) network->ReportClicked(ad_->id);
}

void NativeAdView::OnDisable() {
    // An impression needs the card on screen without a break.
    shownSeconds_ = 0.0f;
}

void NativeAdView::Drop() {
    if (requestId_ == 0) return;
    if (NativeAdNetwork* network = Network()) network->Release(requestId_);
    requestId_ = 0;
    ad_.reset();
}

void NativeAdView::OnDestroy() {
    // The network holds a reference to the inbox, so the request is released before the inbox goes
    // with the view.
    Drop();
}

}  // namespace engine
