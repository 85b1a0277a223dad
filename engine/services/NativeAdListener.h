#pragma once

#include <string>

#include "engine/services/NativeAd.h"

namespace engine {

// Notices about one native advert. They arrive on the network's own thread (or at the start of
// a frame, on a stepped service clock): a listener only records them and acts on them in its
// next frame step.
class NativeAdListener {
public:
    virtual ~NativeAdListener() = default;

    virtual void OnNativeAdLoaded(const NativeAd& ad) = 0;
    virtual void OnNativeAdLoadFailed(int adId, const std::string& reason) = 0;
    // The network counted the advert as seen; once per advert.
    virtual void OnNativeAdImpression(int adId) = 0;
    virtual void OnNativeAdClicked(int adId) = 0;
};

}  // namespace engine
