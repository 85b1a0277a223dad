/*
 * Runs the load, show and retry cycle for one advert format. ShowAd presents what is ready and at
 * once asks for the next advert, while HandleNotice moves along the unit list as loads fail and
 * pays out rewards. Both work on the unit at unitIndex_, so that index decides which notices
 * count.
 */
#include "game/services/SecondaryAdUnit.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "game/services/AdsHandler.h"

namespace game {

engine::AdNetwork* SecondaryAdUnit::Network() const {
    return AdsHandler::Instance ? AdsHandler::Instance->SecondaryNetwork() : nullptr;
}

// An index outside the list, as with an empty list, yields a static empty string, so the reference
// stays valid and callers test for emptiness.
const std::string& SecondaryAdUnit::CurrentUnit() const {
    static const std::string none;
    return unitIndex_ < adUnitIds.size() ? adUnitIds[unitIndex_] : none;
}

bool SecondaryAdUnit::HasAd() const {
    const engine::AdNetwork* network = Network();
    return network && !CurrentUnit().empty() && network->IsReady(format_, CurrentUnit());
}

void SecondaryAdUnit::LoadAd() {
    engine::AdNetwork* network = Network();
    if (!network || CurrentUnit().empty() || network->IsLoading(format_, CurrentUnit())) return;
    network->Load(format_, CurrentUnit());
}

bool SecondaryAdUnit::Present(const std::string& position, engine::BannerSize size) {
    engine::AdNetwork* network = Network();
    if (!network || !HasAd()) return false;
    return network->Show(format_, CurrentUnit(), position, size);
}

bool SecondaryAdUnit::ShowAd(std::function<void()> onReward) {
    if (!HasAd()) {
        unitIndex_ = 0;
        LoadAd();
        return false;
    }
    if (AdsHandler::Instance) {
        AdsHandler::Instance->ShowAdBackground();
        AdsHandler::Instance->IsAdshowing = true;
    }
    // Stored before presenting, so a reward notice finds it; a failed show drops it again.
    onReward_ = std::move(onReward);
    const bool shown = Present({});
    if (!shown) onReward_ = {};
    LoadAd();
    return shown;
}

void SecondaryAdUnit::HandleNotice(const AdNotice& notice) {
    if (notice.unitId != CurrentUnit()) return;
    switch (notice.kind) {
        case AdNotice::Kind::Loaded:
            OnLoaded();
            return;
        case AdNotice::Kind::LoadFailed:
            engine::Log::Info("Secondary {} unit {} did not load: {}",
                              engine::AdFormatName(format_), notice.unitId, notice.reason);
            // With three units, failures move the index 0, 1, 2; the third failure makes it 3,
            // which resets it to 0 without loading.
            if (++unitIndex_ < adUnitIds.size()) {
                LoadAd();
            } else {
                unitIndex_ = 0;  // given up until the next show request
            }
            return;
        // The callback is emptied before it runs, so one that calls ShowAd can store a new one.
        case AdNotice::Kind::Rewarded:
            // The reward is given once, whatever the network repeats.
            if (auto reward = std::exchange(onReward_, {})) reward();
            return;
        default:
            return;
    }
}

}  // namespace game
