/*
 * Moves the switches between the struct and the remote settings service. ToJson writes the current
 * values under their key names, and ReadFrom overwrites every field with what the service returns
 * for the same keys. A new switch therefore needs its line in both methods, spelled identically.
 */
#include "game/services/ServerGameData.h"

#include <cmath>

#include "engine/services/RemoteSettingsService.h"

namespace game {
namespace {

// The numbers are whole on the service's side: a fraction is dropped.
float WholeNumber(double value) {
    // Truncation goes towards zero: 90.9 becomes 90 and -1.5 becomes -1.
    return static_cast<float>(std::trunc(value));
}

}  // namespace

// The ordered JSON type keeps the keys in the order written here.
nlohmann::ordered_json ServerGameData::ToJson() const {
    return {{"isSecondaryAdEnable", isSecondaryAdEnable},
            {"isAdShowOnPlayBtn", isAdShowOnPlayBtn},
            {"IsAppOpenShow_Back", IsAppOpenShow_Back},
            {"isOutlineShowOnItems", isOutlineShowOnItems},
            {"ShowTimerAd", ShowTimerAd},
            {"TimeToShowAd", TimeToShowAd},
            {"CoolTimeToShowAd", CoolTimeToShowAd},
            {"isAppOpenAdShow", isAppOpenAdShow},
            {"isBannerAdShow", isBannerAdShow},
            {"isInterstialAdShow", isInterstialAdShow},
            {"BillboardAdShow", BillboardAdShow},
            {"OfferAdShow", OfferAdShow},
            {"isBannerBgShow", isBannerBgShow},
            {"NoAdShowVersionNumber", NoAdShowVersionNumber}};
}

// No field keeps its earlier value, and no default is applied here: whatever the service answers
// for a key replaces what the struct held.
void ServerGameData::ReadFrom(const engine::RemoteSettingsService& service) {
    isSecondaryAdEnable = service.GetBool("isSecondaryAdEnable");
    isAdShowOnPlayBtn = service.GetBool("isAdShowOnPlayBtn");
    IsAppOpenShow_Back = service.GetBool("IsAppOpenShow_Back");
    isOutlineShowOnItems = service.GetBool("isOutlineShowOnItems");
    ShowTimerAd = service.GetBool("ShowTimerAd");
    TimeToShowAd = WholeNumber(service.GetNumber("TimeToShowAd"));
    CoolTimeToShowAd = WholeNumber(service.GetNumber("CoolTimeToShowAd"));
    isAppOpenAdShow = service.GetBool("isAppOpenAdShow");
    isBannerAdShow = service.GetBool("isBannerAdShow");
    isInterstialAdShow = service.GetBool("isInterstialAdShow");
    BillboardAdShow = service.GetBool("BillboardAdShow");
    OfferAdShow = service.GetBool("OfferAdShow");
    isBannerBgShow = service.GetBool("isBannerBgShow");
    NoAdShowVersionNumber = WholeNumber(service.GetNumber("NoAdShowVersionNumber"));
}

}  // namespace game
