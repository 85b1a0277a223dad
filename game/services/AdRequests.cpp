/*
 * Names the placement for the analytics and asks AdsHandler for an interstitial, either at once or
 * only if the ad timer allows it.
 */
#include "game/services/AdRequests.h"

#include "game/frame/SingletonManager.h"
#include "game/services/AdTimerScript.h"
#include "game/services/AdsHandler.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {

void AdRequests::SetPlacement(const std::string& placement) {
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Current()) {
        analytics->CurrentLocation = placement;
    }
}

void AdRequests::Interstitial(const std::string& placement) {
    if (!AdsHandler::Instance) return;
    SetPlacement(placement);
    AdsHandler::Instance->ShowInterstitial();
}

void AdRequests::InterstitialWhenCool(const std::string& placement) {
    const SingletonManager* registry = SingletonManager::Instance.Get();
    AdTimerScript* timer = registry ? registry->adTimerScript.Get() : nullptr;
    // Every check comes before the request, so a refused call neither changes the reported
    // placement nor starts a new cool time.
    if (!AdsHandler::Instance || !timer || !timer->CanShowAd()) return;
    Interstitial(placement);
    timer->OnAdWatched();
}

}  // namespace game
