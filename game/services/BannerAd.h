#pragma once

#include <string>

#include "engine/services/BannerSize.h"
#include "game/services/SecondaryAdUnit.h"

namespace game {

// The secondary network's banners: every show loads a new banner, which appears where asked
// once loaded; a hide takes it away, also one that finishes loading after the hide.
class BannerAd : public SecondaryAdUnit {
public:
    BannerAd() : SecondaryAdUnit(engine::AdFormat::Banner) {}

    // `position`: "top", "bottom", "bottom-left", ...
    void ShowBanner(const std::string& position,
                    engine::BannerSize size = engine::BannerSize::Strip);
    void HideBanner();

protected:
    void OnLoaded() override;

private:
    bool wanted_ = false;
    std::string position_;
    engine::BannerSize size_ = engine::BannerSize::Strip;
};

}  // namespace game
