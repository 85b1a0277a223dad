#pragma once

#include "engine/core/Component.h"

namespace game {

// An advert of the secondary network tied to a panel that is shown and hidden. `Int` asks for an
// interstitial each time the panel is shown (when interstitials are allowed at all);
// `RectBanner` puts the rectangle banner at the bottom left while the panel is up.
class OnEventAd : public engine::Component {
public:
    enum class AdType { RectBanner = 0, Int = 1 };

    AdType type = AdType::RectBanner;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
