#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class RemoteSettingsService;
}

namespace game {

// The switches the remote settings can flip. Every field is also a remote key of the same name;
// the values here are the defaults registered with the service. All adverts are off unless the
// settings turn them on.
struct ServerGameData {
    bool isSecondaryAdEnable = false;
    bool isAdShowOnPlayBtn = false;
    bool IsAppOpenShow_Back = true;
    // Fetched and kept; nothing reads it.
    bool isOutlineShowOnItems = true;
    bool ShowTimerAd = false;
    // Seconds of play between timed ad breaks.
    float TimeToShowAd = 90.0f;
    // Least seconds after an advert before a paced one.
    float CoolTimeToShowAd = 30.0f;
    bool isAppOpenAdShow = false;
    bool isBannerAdShow = false;
    bool isInterstialAdShow = false;
    bool BillboardAdShow = false;
    bool OfferAdShow = false;
    // Fetched, kept and cleared by the version rule; nothing else reads it.
    bool isBannerBgShow = false;
    // The application version for which banners and interstitials are off.
    float NoAdShowVersionNumber = 0.0f;

    // The fourteen keys with these values.
    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // Every key from the service; the three numbers as whole numbers.
    void ReadFrom(const engine::RemoteSettingsService& service);
};

}  // namespace game
