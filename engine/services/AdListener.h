#pragma once

#include <string>

#include "engine/services/AdFormat.h"
#include "engine/services/AdRevenue.h"

namespace engine {

// Notices from an ad network. They arrive on the network's own thread (or at the start of a
// frame, on a stepped service clock): a listener only records them and acts on them in its next
// frame step.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void OnAdLoaded(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual void OnAdLoadFailed(AdFormat /*format*/, const std::string& /*unitId*/,
                                const std::string& /*reason*/) {}
    virtual void OnAdShown(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual void OnAdClicked(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual void OnAdRewarded(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual void OnAdClosed(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual void OnAdRevenue(const AdRevenue& /*revenue*/) {}
};

}  // namespace engine
