#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/services/AdFormat.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/NativeAdNetwork.h"
#include "game/services/AdNoticeInbox.h"
#include "game/services/CurrentSceneEnum.h"

namespace engine {
struct AdRevenue;
}  // namespace engine

namespace game {

class AdCardsHandler;
class AppOpen;
class BannerAd;
class Interstitial;
class Rewarded;
class RewardedInterstitial;
class SecondaryAdUnit;
struct ServerGameData;

// The game's advertising: when an interstitial, a rewarded, an app-open advert or a banner is
// requested and from which network, the revenue reports, and the app-open advert on the way back
// from the background. It also starts the native-ad network, which the native views find among
// the engine's systems. One for the whole run (kept across scene loads; later copies remove
// themselves). The networks report on their own threads (or at the start of a frame, on the
// host's stepped service clock); their notices are acted on in the next frame step here, so every
// callback runs on the main thread, a reward's exactly once.
class AdsHandler : public engine::Component {
public:
    // Seconds (real time) the ad background stays up as a full-screen advert opens.
    static constexpr float AdBackgroundSeconds = 1.0f;
    // Seconds (real time) after a return from the background before adverts count as over.
    static constexpr float AdShowingResetSeconds = 5.0f;
    // Least wall-clock seconds between two app-open checks.
    static constexpr double AppOpenIntervalSeconds = 15.0;

    static inline engine::Ref<AdsHandler> Instance;
    // Wall-clock (UTC) seconds of the last app-open check.
    static inline double Time1ForAds = 0.0;

    // A full-screen advert was requested, or an advert clicked, recently.
    bool IsAdshowing = false;
    bool isBackAppOpen = false;
    CurrentSceneEnum currentScene = CurrentSceneEnum::Splash;
    // Up for a second as a full-screen advert opens; the banner's backing.
    engine::Ref<engine::SceneObject> AdBg;
    engine::Ref<engine::SceneObject> bannerBG;
    // Draws every network's adverts.
    engine::Ref<AdCardsHandler> adCards;

    // The primary network's key and ad units (scene-set).
    std::string primaryNetworkKey;
    std::string interstitialUnitId = "primary-interstitial";
    std::string rewardedUnitId = "primary-rewarded";
    std::string appOpenUnitId = "primary-app-open";
    std::string bannerUnitId = "primary-banner";
    // How the local networks fill and pay (0 to 1; per advert in USD).
    double primaryFillRate = 1.0;
    double primaryRevenue = 0.004;
    double secondaryFillRate = 1.0;
    double secondaryRevenue = 0.002;
    double nativeFillRate = 1.0;
    // The secondary network's units.
    engine::Ref<Interstitial> interstitial;
    engine::Ref<Rewarded> rewarded;
    engine::Ref<RewardedInterstitial> rewardedInterstitial;
    engine::Ref<BannerAd> bannerAd;
    engine::Ref<AppOpen> appOpen;
    // The wall clock, in UTC seconds; tests replace it.
    std::function<double()> utcNow;

    void ShowInterstitial();
    // `callback` runs once, when the player has earned the reward.
    void ShowRewardedVideo(std::function<void()> callback);
    [[nodiscard]] bool IsRewardedAdAvailable() const;
    void ShowAppOpen();
    // The main menu's banner at the top centre, once a run.
    void ShowSmartBanner();
    // A banner from the primary network when the secondary is enabled, else from the secondary.
    void ShowBanner(const std::string& primaryPosition, const std::string& secondaryPosition);
    void HideBanner();

    // Starts the primary network and, once it is ready, loads the adverts of both networks.
    void InitializePrimaryNetwork();
    [[nodiscard]] bool PrimaryReady() const { return primaryReady_; }
    [[nodiscard]] engine::AdNetwork* PrimaryNetwork() const { return primary_.get(); }
    [[nodiscard]] engine::AdNetwork* SecondaryNetwork() const { return secondary_.get(); }
    [[nodiscard]] engine::NativeAdNetwork* NativeNetwork() const { return native_.get(); }
    // The remote switches, or the defaults without the remote-settings manager.
    [[nodiscard]] static const ServerGameData& Data();

    // Shows AdBg for a second of real time; a new call restarts the second.
    void ShowAdBackground();
    // What the platform's pause and resume notices do.
    void OnApplicationPause(bool paused);
    // The scene the game is in, when the handler exists.
    static void SetCurrentScene(CurrentSceneEnum scene);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    [[nodiscard]] SecondaryAdUnit* UnitFor(engine::AdFormat format) const;
    void HandlePrimary(const AdNotice& notice);
    void OnPrimaryInitialized();
    // The first advert of each secondary unit, once both networks are up.
    void LoadSecondary();
    void ReportPrimaryRevenue(const engine::AdRevenue& revenue);
    void ReportSecondaryRevenue(const engine::AdRevenue& revenue);
    void ReportAttribution(const engine::AdRevenue& revenue, double value,
                           const std::string& currency);
    void LoadPrimary(engine::AdFormat format);
    [[nodiscard]] const std::string& PrimaryUnit(engine::AdFormat format) const;
    void RestartAdShowingReset();
    engine::Routine HideAdBackgroundLater();
    engine::Routine ClearAdShowingLater();
    engine::Routine RetryPrimaryLoad(engine::AdFormat format);

    // Before the networks, so their workers are gone before the inboxes they write to.
    AdNoticeInbox primaryInbox_;
    AdNoticeInbox secondaryInbox_;
    std::unique_ptr<engine::AdNetwork> primary_;
    std::unique_ptr<engine::AdNetwork> secondary_;
    std::unique_ptr<engine::NativeAdNetwork> native_;
    bool primaryReady_ = false;
    bool secondaryInitialized_ = false;
    bool smartBannerShown_ = false;
    bool smartBannerWanted_ = false;
    std::function<void()> rewardCallback_;
    engine::RoutineHandle adBackgroundRoutine_;
    engine::RoutineHandle adShowingRoutine_;
};

}  // namespace game
