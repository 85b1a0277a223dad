#pragma once

#include "engine/core/Component.h"
#include "engine/core/Notice.h"
#include "engine/core/Ref.h"

namespace engine {
class NativeAdView;
}

namespace game {

// On a native advert's view: a tap counts only after the advert has been seen. A counted tap
// marks an advert as showing, so that coming back from the advertiser brings no app-open
// advert; a tap before the impression is ignored. Listens to the view while enabled.
class DisablAppOpenNative : public engine::Component {
public:
    // The view's advert has had its impression.
    bool isAdImpressed = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleImpression();
    void HandleClick();

    engine::Ref<engine::NativeAdView> view_;
    engine::Notice<>::ListenerId impressionListener_ = 0;
    engine::Notice<>::ListenerId clickListener_ = 0;
};

}  // namespace game
