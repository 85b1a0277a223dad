/*
 * Simulates an ad network with built-in adverts. A load becomes a delayed task that draws against
 * the fill rate and stores a card in ready_; showing it hands the card to the presenter and moves
 * it to shown_, where later clicks, rewards and closing find it by card id. Listener calls go
 * through tasks on worker_, so a caller gets its notice after the fact and not from inside its own
 * call. One mutex guards the ad state and another the listener, and the state mutex is released
 * before a notice goes out, so a listener can query or load again from its callback.
 */
#include "engine/services/LocalAdNetwork.h"

#include <cmath>
#include <vector>

#include "engine/services/AdListener.h"
#include "engine/services/AdPresenter.h"
#include "engine/services/AdRevenue.h"
#include "engine/services/HouseAdCreative.h"

namespace engine {

// The generator is seeded from settings_, not from the parameter, which has been moved from by
// then. This relies on settings_ being declared before random_.
LocalAdNetwork::LocalAdNetwork(Settings settings, ServiceClock* clock)
    : settings_(std::move(settings)), random_(settings_.seed), worker_(clock) {}

void LocalAdNetwork::SetListener(AdListener* listener) {
    // Waits for a notice in progress, so once this returns the previous listener gets no more
    // calls.
    std::lock_guard lock(listenerMutex_);
    listener_ = listener;
}

void LocalAdNetwork::SetPresenter(AdPresenter* presenter) {
    presenter_ = presenter;
}

void LocalAdNetwork::Notify(const std::function<void(AdListener&)>& notice) {
    std::lock_guard lock(listenerMutex_);
    if (listener_) notice(*listener_);
}

void LocalAdNetwork::Initialize(std::function<void()> done) {
    worker_.Post(0.0, [this, done = std::move(done)] {
        {
            std::lock_guard lock(mutex_);
            initialized_ = true;
        }
        // Called after the lock is released, so that `done` may itself call Load or IsInitialized.
        if (done) done();
    });
}

bool LocalAdNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId) {
    bool initialized = false;
    {
        std::lock_guard lock(mutex_);
        initialized = initialized_;
        // Counted, not flagged, because the same unit can be loaded twice at once: the count goes
        // 2, 1, and the entry goes away with the last load. A load refused for want of
        // initialisation is never counted, so IsLoading stays false for it.
        if (initialized) ++loading_[{format, unitId}];
    }
    if (!initialized) {
        worker_.Post(0.0, [this, format, unitId] {
            Notify([&](AdListener& l) { l.OnAdLoadFailed(format, unitId, "not initialised"); });
        });
        return;
    }
    worker_.Post(settings_.loadSeconds, [this, format, unitId] {
        bool filled = false;
        {
            std::lock_guard lock(mutex_);
            const Unit unit{format, unitId};
            if (--loading_[unit] == 0) loading_.erase(unit);
            // The draw lies in [0, 1), so a rate of 1.0 fills every load and 0.0 fills none.
            // Drawing once per load, filled or not, makes the outcomes repeat for the same seed
            // and order of loads.
            filled = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate;
            if (filled) {
                const HouseAdCreative& creative =
                    kHouseAdCreatives[nextCreative_++ % kHouseAdCreatives.size()];
                AdCard card;
                card.format = format;
                card.unitId = unitId;
                card.networkName = settings_.name;
                card.headline = creative.headline;
                card.body = creative.body;
                card.closeDelaySeconds = settings_.closeDelaySeconds;
                const bool rewarded =
                    format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
                card.rewardSeconds = rewarded ? settings_.rewardSeconds : 0.0f;
                // A unit holds one ready card, so a second fill before Show replaces the first.
                ready_[unit] = card;
            }
        }
        if (filled) {
            Notify([&](AdListener& l) { l.OnAdLoaded(format, unitId); });
        } else {
            Notify([&](AdListener& l) { l.OnAdLoadFailed(format, unitId, "no fill"); });
        }
    });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    return ready_.contains({format, unitId});
}

bool LocalAdNetwork::IsLoading(AdFormat format, const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    return loading_.contains({format, unitId});
}

// Returns false without using up the card when nothing is ready, no presenter is set or the
// presenter declines, so the same card can be shown later.
bool LocalAdNetwork::Show(AdFormat format, const std::string& unitId, const std::string& position,
                          BannerSize size) {
    AdCard card;
    {
        std::lock_guard lock(mutex_);
        const auto found = ready_.find({format, unitId});
        if (found == ready_.end() || !presenter_) return false;
        card = found->second;
        // Numbered on the copy at showing time, so the id is unique per attempt; a declined one
        // leaves a gap in the numbers.
        card.id = nextCardId_++;
        card.position = position;
        card.bannerSize = size;
    }
    // Called without mutex_, because the presenter receives this network and its Report methods
    // lock the same mutex.
    if (!presenter_->Present(card, *this)) return false;
    AdRevenue revenue;
    revenue.format = format;
    revenue.unitId = unitId;
    revenue.platform = settings_.platform;
    revenue.networkName = settings_.name;
    revenue.adSourceName = settings_.name;
    revenue.adSourceId = unitId;
    revenue.value = settings_.revenuePerAd;
    // Millionths of the currency unit, rounded because the product may fall just beside a whole
    // number: 0.002 gives 2000.
    revenue.valueMicros = std::llround(settings_.revenuePerAd * 1'000'000.0);
    revenue.currency = settings_.currency;
    {
        std::lock_guard lock(mutex_);
        ready_.erase({format, unitId});
        shown_[card.id] = card;
    }
    // One task for both, so the listener hears of the showing before its revenue.
    worker_.Post(0.0, [this, format, unitId, revenue] {
        Notify([&](AdListener& l) {
            l.OnAdShown(format, unitId);
            l.OnAdRevenue(revenue);
        });
    });
    return true;
}

void LocalAdNetwork::Hide(AdFormat format, const std::string& unitId) {
    // Ids are gathered first because ReportClosed locks mutex_ again and erases from shown_, which
    // would break the loop over it.
    std::vector<int> cards;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, card] : shown_) {
            if (card.format == format && card.unitId == unitId) cards.push_back(id);
        }
    }
    for (const int id : cards) {
        if (presenter_) presenter_->Dismiss(*this, id);
        // Closes the card even if the presenter did not report it. If it did, the card is already
        // forgotten and this call does nothing, so the listener hears of one closing.
        ReportClosed(id);
    }
}

// Copies the card out, so callers can use it after the lock is gone and the entry is erased.
// Lookup and removal share one lock, so two closings of one card cannot both succeed.
bool LocalAdNetwork::FindShown(int cardId, bool finished, AdCard& card) {
    std::lock_guard lock(mutex_);
    const auto found = shown_.find(cardId);
    if (found == shown_.end()) return false;
    card = found->second;
    if (finished) shown_.erase(found);
    return true;
}

void LocalAdNetwork::ReportClicked(int cardId) {
    AdCard card;
    if (!FindShown(cardId, false, card)) return;
    worker_.Post(0.0, [this, card] {
        Notify([&](AdListener& l) { l.OnAdClicked(card.format, card.unitId); });
    });
}

void LocalAdNetwork::ReportRewardEarned(int cardId) {
    AdCard card;
    // Formats without a reward carry 0 seconds from Load, so a report for them is dropped here.
    if (!FindShown(cardId, false, card) || card.rewardSeconds <= 0.0f) return;
    worker_.Post(0.0, [this, card] {
        Notify([&](AdListener& l) { l.OnAdRewarded(card.format, card.unitId); });
    });
}

void LocalAdNetwork::ReportClosed(int cardId) {
    AdCard card;
    if (!FindShown(cardId, true, card)) return;
    worker_.Post(0.0, [this, card] {
        Notify([&](AdListener& l) { l.OnAdClosed(card.format, card.unitId); });
    });
}

}  // namespace engine
