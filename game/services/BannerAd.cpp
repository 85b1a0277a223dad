#include "game/services/BannerAd.h"

#include "engine/services/AdNetwork.h"

namespace game {

void BannerAd::ShowBanner(const std::string& position, engine::BannerSize size) {
    wanted_ = true;
    position_ = position;
    size_ = size;
    if (HasAd()) {
        OnLoaded();
    } else {
        LoadAd();
    }
}

void BannerAd::HideBanner() {
    wanted_ = false;
    if (engine::AdNetwork* network = Network()) network->Hide(Format(), CurrentUnit());
}

void BannerAd::OnLoaded() {
    // A banner that arrives after its hide is never put up.
    if (wanted_) Present(position_, size_);
}

}  // namespace game
