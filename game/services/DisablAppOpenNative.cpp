/*
 * Follows a native advert's impression and click notices to decide when a click marks an advert as
 * showing. OnEnable finds the view on the same object and registers both listeners, and OnDisable
 * removes them. The impression sets the flag that HandleClick tests before it touches AdsHandler.
 */
#include "game/services/DisablAppOpenNative.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/NativeAdView.h"
#include "game/services/AdsHandler.h"

namespace game {

void DisablAppOpenNative::OnEnable() {
    view_ = GetComponent<engine::NativeAdView>();
    if (!view_) {
        engine::Log::Warning("DisablAppOpenNative on \"{}\" has no native ad view", Owner().Name());
        return;
    }
    // The listener captures this component, so its id is kept for OnDisable to remove it.
    impressionListener_ = view_->onImpression.Add([this] { HandleImpression(); });
    clickListener_ = view_->onClicked.Add([this] { HandleClick(); });
}

void DisablAppOpenNative::OnDisable() {
    // OnEnable may have found no view, in which case nothing was registered.
    if (!view_) return;
    view_->onImpression.Remove(impressionListener_);
    view_->onClicked.Remove(clickListener_);
    view_ = nullptr;
}

void DisablAppOpenNative::HandleImpression() {
    isAdImpressed = true;
    engine::Log::Info("Ad Impressed! Clicks are now allowed.");
}

void DisablAppOpenNative::HandleClick() {
    // Returning here leaves AdsHandler's flag untouched, so an early click has no effect beyond
    // the warning.
    if (!isAdImpressed) {
        engine::Log::Warning("Ad clicked before impression! Blocking click.");
        return;
    }
    engine::Log::Info("Ad Clicked after impression.");
    if (AdsHandler::Instance) AdsHandler::Instance->IsAdshowing = true;
}

}  // namespace game
