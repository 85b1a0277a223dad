/*
 * Turns each callback of an ad network into an AdNotice and queues it under a lock for the main
 * thread. The callbacks build the notice with Make and pass it to Add; TakeAll empties the queue
 * in one step, so each notice is handed out once.
 */
#include "game/services/AdNoticeInbox.h"

#include <utility>

namespace game {
namespace {

AdNotice Make(AdNotice::Kind kind, engine::AdFormat format, const std::string& unitId) {
    AdNotice notice;
    notice.kind = kind;
    notice.format = format;
    notice.unitId = unitId;
    return notice;
}

}  // namespace

void AdNoticeInbox::Add(AdNotice notice) {
    std::lock_guard lock(mutex_);
    notices_.push_back(std::move(notice));
}

std::vector<AdNotice> AdNoticeInbox::TakeAll() {
    std::lock_guard lock(mutex_);
    // Swaps in an empty list and lets go of the lock on return, before the caller handles the
    // notices. One posted during the handling waits for the next call and cannot deadlock on the
    // mutex.
    return std::exchange(notices_, {});
}

void AdNoticeInbox::PostInitialized() {
    // The format is just a filler: this notice concerns the whole network, and AdsHandler tests
    // the kind first.
    Add(Make(AdNotice::Kind::Initialized, engine::AdFormat::Interstitial, {}));
}

void AdNoticeInbox::OnAdLoaded(engine::AdFormat format, const std::string& unitId) {
    Add(Make(AdNotice::Kind::Loaded, format, unitId));
}

void AdNoticeInbox::OnAdLoadFailed(engine::AdFormat format, const std::string& unitId,
                                   const std::string& reason) {
    AdNotice notice = Make(AdNotice::Kind::LoadFailed, format, unitId);
    notice.reason = reason;
    Add(std::move(notice));
}

void AdNoticeInbox::OnAdShown(engine::AdFormat format, const std::string& unitId) {
    Add(Make(AdNotice::Kind::Shown, format, unitId));
}

void AdNoticeInbox::OnAdClicked(engine::AdFormat format, const std::string& unitId) {
    Add(Make(AdNotice::Kind::Clicked, format, unitId));
}

void AdNoticeInbox::OnAdRewarded(engine::AdFormat format, const std::string& unitId) {
    Add(Make(AdNotice::Kind::Rewarded, format, unitId));
}

void AdNoticeInbox::OnAdClosed(engine::AdFormat format, const std::string& unitId) {
    Add(Make(AdNotice::Kind::Closed, format, unitId));
}

void AdNoticeInbox::OnAdRevenue(const engine::AdRevenue& revenue) {
    AdNotice notice = Make(AdNotice::Kind::Revenue, revenue.format, revenue.unitId);
    notice.revenue = revenue;
    Add(std::move(notice));
}

}  // namespace game
