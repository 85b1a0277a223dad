/*
 * Ties a panel's visibility to the advert handler's units: showing the panel requests an
 * interstitial or puts up the rectangle banner, and hiding it takes down the banner alone. Without
 * a handler or the matching unit, nothing happens.
 */
#include "game/services/OnEventAd.h"

#include "engine/services/BannerSize.h"
#include "game/services/AdsHandler.h"
#include "game/services/BannerAd.h"
#include "game/services/Interstitial.h"
#include "game/services/ServerGameData.h"

namespace game {

void OnEventAd::OnEnable() {
    AdsHandler* ads = AdsHandler::Instance.Get();
    if (!ads) return;
    if (type == AdType::Int) {
        if (AdsHandler::Data().isInterstialAdShow && ads->interstitial) {
            ads->interstitial->ShowAd();
        }
    } else if (ads->bannerAd) {
        ads->bannerAd->ShowBanner("bottom-left", engine::BannerSize::Rectangle);
    }
}

void OnEventAd::OnDisable() {
    AdsHandler* ads = AdsHandler::Instance.Get();
    if (type == AdType::RectBanner && ads && ads->bannerAd) ads->bannerAd->HideBanner();
}

}  // namespace game
