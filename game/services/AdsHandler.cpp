/*
 * Runs two advert networks and chooses between them for each request. Their notices wait in two
 * inboxes until OnFrame acts on them: primary ones in HandlePrimary, secondary ones mostly in the
 * ad unit of their format. Full-screen requests turn to a secondary unit when the primary network
 * has nothing ready and the settings allow it. InitializePrimaryNetwork has to run before the
 * primary network can load anything; until then primary_ is null, which the Show methods allow
 * for. IsAdshowing, also set by taps on adverts, holds back the app-open advert on return to the
 * game.
 */
#include "game/services/AdsHandler.h"

#include <chrono>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/routine/WaitForRealSeconds.h"
#include "engine/services/AdRevenue.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalNativeAdNetwork.h"
#include "engine/services/ServiceClock.h"
#include "game/frame/SingleInstance.h"
#include "game/services/AdCardsHandler.h"
#include "game/services/AppAnalytics.h"
#include "game/services/AppOpen.h"
#include "game/services/BannerAd.h"
#include "game/services/FarwaterDataManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/Interstitial.h"
#include "game/services/Rewarded.h"
#include "game/services/RewardedInterstitial.h"

namespace game {
namespace {

// Real seconds before a primary advert that did not load is asked for again.
constexpr float kPrimaryRetrySeconds = 5.0f;

double SystemUtcSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

GAAdType PrimaryType(engine::AdFormat format) {
    switch (format) {
        case engine::AdFormat::Interstitial:
            return GAAdType::Interstitial;
        case engine::AdFormat::Rewarded:
            return GAAdType::Reward;
        default:
            return GAAdType::Banner;
    }
}

}  // namespace

void AdsHandler::SetCurrentScene(CurrentSceneEnum scene) {
    if (Instance) Instance->currentScene = scene;
}

void AdsHandler::OnCreate() {
    // When Keep answers false, nothing below runs, so that object adds no pause listener and
    // starts no routine.
    if (!SingleInstance::Keep(Instance, *this)) return;
    // A clock set beforehand is kept, so the app-open interval can run on another source of time.
    if (!utcNow) utcNow = &SystemUtcSeconds;
    if (engine::App* app = GetEngine().Systems().Get<engine::App>()) {
        // OnDestroy does not take this listener off, so it holds a Ref and tests it on each call
        // instead of using a bare pointer.
        app->AddPauseListener([self = engine::Ref<AdsHandler>(this)](bool paused) {
            if (self) self->OnApplicationPause(paused);
        });
    }
    // The app-open interval counts from here, so a quick first return to the game brings no
    // advert.
    Time1ForAds = utcNow();
    RestartAdShowingReset();
}

void AdsHandler::OnDestroy() {
    // The cards must not report to networks that are going away.
    if (adCards) adCards->DismissAll();
    // The networks are given no listener any more, so they stop writing to inboxes that go with
    // this object.
    if (primary_) primary_->SetListener(nullptr);
    if (secondary_) secondary_->SetListener(nullptr);
    if (native_) {
        engine::SystemRegistry& systems = GetEngine().Systems();
        // Removed only if the registered network is still this one, so another put in its place
        // stays. It has to leave the registry before the reset below, or the registry would keep a
        // dangling pointer.
        if (systems.Get<engine::NativeAdNetwork>() == native_.get()) {
            systems.Remove<engine::NativeAdNetwork>();
        }
        // Stopped now, so that no notice reaches a view that goes with this scene.
        native_.reset();
    }
}

const ServerGameData& AdsHandler::Data() {
    // Static because a reference is returned and must outlive the call. Callers can therefore read
    // settings before there is a data manager and get the default values.
    static const ServerGameData defaults;
    return FarwaterDataManager::Instance ? FarwaterDataManager::Instance->_ServerGameData
                                         : defaults;
}

void AdsHandler::InitializePrimaryNetwork() {
    // A second call does nothing; replacing the networks would throw away their loaded adverts.
    if (primary_) return;
    engine::LocalAdNetwork::Settings primary;
    primary.name = "HouseAds";
    primary.fillRate = primaryFillRate;
    primary.revenuePerAd = primaryRevenue;
    primary.seed = 1;
    engine::LocalAdNetwork::Settings secondary;
    secondary.name = "PartnerAds";
    secondary.platform = "PartnerAds";
    secondary.fillRate = secondaryFillRate;
    secondary.revenuePerAd = secondaryRevenue;
    secondary.seed = 2;
    engine::LocalNativeAdNetwork::Settings native;
    native.name = "HouseNative";
    native.fillRate = nativeFillRate;
    native.seed = 3;
    // The host's clock says whether they answer from their threads or in the game's frames.
    engine::ServiceClock* clock = GetEngine().Systems().Get<engine::ServiceClock>();
    primary_ = std::make_unique<engine::LocalAdNetwork>(primary, clock);
    secondary_ = std::make_unique<engine::LocalAdNetwork>(secondary, clock);
    native_ = std::make_unique<engine::LocalNativeAdNetwork>(native, clock);
    GetEngine().Systems().Add<engine::NativeAdNetwork>(*native_);
    // Listeners and presenters are in place before Initialize, so that whatever a network reports
    // once it is started finds them.
    primary_->SetListener(&primaryInbox_);
    secondary_->SetListener(&secondaryInbox_);
    if (adCards) {
        primary_->SetPresenter(adCards.Get());
        secondary_->SetPresenter(adCards.Get());
    }
    // The player's consent is taken as given: the local networks collect nothing about them.
    engine::Log::Info("Starting the ad networks (key \"{}\")", primaryNetworkKey);
    // The callbacks only post to an inbox, possibly from another thread; the ready flags change
    // later, in OnFrame.
    secondary_->Initialize([this] { secondaryInbox_.PostInitialized(); });
    primary_->Initialize([this] { primaryInbox_.PostInitialized(); });
    // The views ask for their adverts once it says it is ready.
    native_->Initialize({});
}

void AdsHandler::OnFrame() {
    for (const AdNotice& notice : primaryInbox_.TakeAll()) HandlePrimary(notice);
    for (const AdNotice& notice : secondaryInbox_.TakeAll()) {
        if (notice.kind == AdNotice::Kind::Initialized) {
            secondaryInitialized_ = true;
            // The secondary units load once both networks are ready, and whichever finishes last
            // starts them: here if the primary one came first, in OnPrimaryInitialized otherwise.
            if (primaryReady_) LoadSecondary();
        } else if (notice.kind == AdNotice::Kind::Revenue) {
            ReportSecondaryRevenue(notice.revenue);
        } else if (SecondaryAdUnit* unit = UnitFor(notice.format)) {
            unit->HandleNotice(notice);
        }
    }
}

// Null when the unit for the format is not set; OnFrame then drops the notice.
SecondaryAdUnit* AdsHandler::UnitFor(engine::AdFormat format) const {
    switch (format) {
        case engine::AdFormat::Interstitial:
            return interstitial.Get();
        case engine::AdFormat::Rewarded:
            return rewarded.Get();
        case engine::AdFormat::RewardedInterstitial:
            return rewardedInterstitial.Get();
        case engine::AdFormat::AppOpen:
            return appOpen.Get();
        case engine::AdFormat::Banner:
            return bannerAd.Get();
    }
    return nullptr;
}

const std::string& AdsHandler::PrimaryUnit(engine::AdFormat format) const {
    switch (format) {
        case engine::AdFormat::Interstitial:
            return interstitialUnitId;
        case engine::AdFormat::Rewarded:
            return rewardedUnitId;
        case engine::AdFormat::AppOpen:
            return appOpenUnitId;
        default:
            return bannerUnitId;
    }
}

void AdsHandler::LoadPrimary(engine::AdFormat format) {
    // A load that is under way is not asked for twice, so the retry, close and show paths can all
    // call this without knowing of each other.
    if (!primary_ || primary_->IsLoading(format, PrimaryUnit(format))) return;
    primary_->Load(format, PrimaryUnit(format));
}

void AdsHandler::LoadSecondary() {
    // The casts give the four pointers one type, which the braced list needs. The banner unit is
    // left out and gets its requests through ShowBanner.
    for (SecondaryAdUnit* unit : {static_cast<SecondaryAdUnit*>(interstitial.Get()),
                                  static_cast<SecondaryAdUnit*>(rewarded.Get()),
                                  static_cast<SecondaryAdUnit*>(appOpen.Get()),
                                  static_cast<SecondaryAdUnit*>(rewardedInterstitial.Get())}) {
        if (unit) unit->LoadAd();
    }
}

void AdsHandler::OnPrimaryInitialized() {
    primaryReady_ = true;
    LoadPrimary(engine::AdFormat::Interstitial);
    LoadPrimary(engine::AdFormat::Rewarded);
    LoadPrimary(engine::AdFormat::AppOpen);
    if (secondaryInitialized_) LoadSecondary();
    if (smartBannerWanted_) LoadPrimary(engine::AdFormat::Banner);
}

void AdsHandler::HandlePrimary(const AdNotice& notice) {
    switch (notice.kind) {
        case AdNotice::Kind::Initialized:
            OnPrimaryInitialized();
            return;
        case AdNotice::Kind::Loaded:
            // Only a wanted smart banner is shown as soon as it loads; one loaded for ShowBanner
            // waits until it is asked for again. The wish is cleared first, so one request shows
            // one banner.
            if (notice.format == engine::AdFormat::Banner && smartBannerWanted_) {
                smartBannerWanted_ = false;
                smartBannerShown_ = primary_->Show(engine::AdFormat::Banner, bannerUnitId, "top");
            }
            return;
        case AdNotice::Kind::LoadFailed:
            engine::Log::Info("Primary {} advert did not load: {}",
                              engine::AdFormatName(notice.format), notice.reason);
            if (notice.format != engine::AdFormat::Banner) {
                StartRoutine(RetryPrimaryLoad(notice.format));
            }
            return;
        case AdNotice::Kind::Closed:
            // App-open adverts are left out because ShowAppOpen asks for the next one itself.
            if (notice.format == engine::AdFormat::Interstitial ||
                notice.format == engine::AdFormat::Rewarded) {
                LoadPrimary(notice.format);
            }
            return;
        case AdNotice::Kind::Rewarded:
            // One reward per advert, however often the network repeats itself.
            if (auto reward = std::exchange(rewardCallback_, {})) reward();
            return;
        case AdNotice::Kind::Revenue:
            ReportPrimaryRevenue(notice.revenue);
            return;
        case AdNotice::Kind::Shown:
        case AdNotice::Kind::Clicked:
            return;
    }
}

engine::Routine AdsHandler::RetryPrimaryLoad(engine::AdFormat format) {
    // Real seconds, so the wait goes on while a full-screen card has stopped game time. Another
    // failure sends a new LoadFailed notice, which starts the next retry, so the tries repeat
    // until one loads.
    co_await engine::WaitForRealSeconds(kPrimaryRetrySeconds);
    LoadPrimary(format);
}

void AdsHandler::ShowInterstitial() {
    const ServerGameData& data = Data();
    if (!data.isInterstialAdShow) return;
    // Set before it is known whether an advert is ready. ClearAdShowingLater takes it back,
    // started on creation and on each return to the game.
    IsAdshowing = true;
    if (primary_ && primary_->IsReady(engine::AdFormat::Interstitial, interstitialUnitId)) {
        ShowAdBackground();
        primary_->Show(engine::AdFormat::Interstitial, interstitialUnitId, {});
        if (GameAnalyticsManager* analytics = GameAnalyticsManager::Current()) {
            analytics->NewDesignEvent("InterAd");
        }
    } else if (data.isSecondaryAdEnable && interstitial) {
        interstitial->ShowAd();
    }
}

void AdsHandler::ShowRewardedVideo(std::function<void()> callback) {
    IsAdshowing = true;
    // Three sources in order: the rewarded interstitial, the primary network, then the secondary
    // rewarded unit if the settings allow it. The callback goes to the one chosen; if there is
    // none, it is dropped without being called.
    if (rewardedInterstitial && rewardedInterstitial->HasAd()) {
        rewardedInterstitial->ShowAd(std::move(callback));
    } else if (primary_ && primary_->IsReady(engine::AdFormat::Rewarded, rewardedUnitId)) {
        ShowAdBackground();
        // Stored before Show, so that it is in place for the reward notice. If Show refuses, it is
        // cleared, so a later notice cannot pay out a reward for an advert that was not shown.
        rewardCallback_ = std::move(callback);
        if (!primary_->Show(engine::AdFormat::Rewarded, rewardedUnitId, {})) rewardCallback_ = {};
        if (GameAnalyticsManager* analytics = GameAnalyticsManager::Current()) {
            analytics->NewDesignEvent("RewardedAd");
        }
    } else if (Data().isSecondaryAdEnable && rewarded) {
        rewarded->ShowAd(std::move(callback));
    }
}

// Answers for the first two sources of ShowRewardedVideo only; that method may still turn to the
// secondary rewarded unit when this is false.
bool AdsHandler::IsRewardedAdAvailable() const {
    return (rewardedInterstitial && rewardedInterstitial->HasAd()) ||
           (primary_ && primary_->IsReady(engine::AdFormat::Rewarded, rewardedUnitId));
}

void AdsHandler::ShowAppOpen() {
    const ServerGameData& data = Data();
    if (!data.isAppOpenAdShow) return;
    if (primary_ && primary_->IsReady(engine::AdFormat::AppOpen, appOpenUnitId)) {
        ShowAdBackground();
        primary_->Show(engine::AdFormat::AppOpen, appOpenUnitId, {});
        LoadPrimary(engine::AdFormat::AppOpen);
    } else {
        // Nothing is ready, so the primary network loads for the next time while the secondary
        // unit may fill this one.
        LoadPrimary(engine::AdFormat::AppOpen);
        if (data.isSecondaryAdEnable && appOpen) appOpen->ShowAd();
    }
}

void AdsHandler::ShowSmartBanner() {
    // A banner that is up or on its way is not asked for again.
    if (!Data().isBannerAdShow || smartBannerShown_ || smartBannerWanted_) return;
    // Adaptive: the strip takes the screen's width at the top centre.
    smartBannerWanted_ = true;
    // Before the network is ready the flag alone is enough: OnPrimaryInitialized sees it and
    // starts the load.
    if (primaryReady_) LoadPrimary(engine::AdFormat::Banner);
}

void AdsHandler::ShowBanner(const std::string& primaryPosition,
                            const std::string& secondaryPosition) {
    if (Data().isSecondaryAdEnable) {
        if (!primary_) return;
        if (primary_->IsReady(engine::AdFormat::Banner, bannerUnitId)) {
            primary_->Show(engine::AdFormat::Banner, bannerUnitId, primaryPosition);
        } else {
            LoadPrimary(engine::AdFormat::Banner);
        }
    } else if (bannerAd) {
        bannerAd->ShowBanner(secondaryPosition);
    }
}

void AdsHandler::HideBanner() {
    // The same setting decides here as in ShowBanner, so the call goes to the side that showed the
    // banner. The two tests have to change together.
    if (Data().isSecondaryAdEnable) {
        if (primary_) primary_->Hide(engine::AdFormat::Banner, bannerUnitId);
    } else if (bannerAd) {
        bannerAd->HideBanner();
    }
    if (bannerBG) bannerBG->SetActive(false);
}

void AdsHandler::ShowAdBackground() {
    if (!AdBg) {
        engine::Log::Warning("AdBg is not assigned!");
        return;
    }
    AdBg->SetActive(true);
    // An earlier hide is stopped first; otherwise it would take the background away from the newer
    // advert too soon.
    StopRoutine(adBackgroundRoutine_);
    adBackgroundRoutine_ = StartRoutine(HideAdBackgroundLater());
}

engine::Routine AdsHandler::HideAdBackgroundLater() {
    co_await engine::WaitForRealSeconds(AdBackgroundSeconds);
    if (AdBg) AdBg->SetActive(false);
    // The routine ends here, so its handle is cleared and the next ShowAdBackground does not try
    // to stop a finished one.
    adBackgroundRoutine_ = {};
}

void AdsHandler::OnApplicationPause(bool paused) {
    if (paused) return;
    const double now = utcNow ? utcNow() : SystemUtcSeconds();
    // IsAdshowing covers a player who left by tapping an advert: coming back brings no second one.
    // The interval must be exceeded, not just reached: if it were 60 with the last attempt at
    // 1000, a return at 1060 would be too early and one at 1061 would do.
    if (FarwaterDataManager::Instance && Data().IsAppOpenShow_Back && !IsAdshowing &&
        now - Time1ForAds > AppOpenIntervalSeconds) {
        // Moved on before the request and whatever comes of it, so an attempt with no advert ready
        // also starts a new interval.
        Time1ForAds = now;
        if (GameAnalyticsManager* analytics = GameAnalyticsManager::Current()) {
            analytics->CurrentLocation = "AppOpen_Ad_onReturnFromBackground";
        }
        ShowAppOpen();
        isBackAppOpen = true;
    }
    // Comes after the test above, which still has to see the flag of the advert that took the
    // player away.
    RestartAdShowingReset();
}

void AdsHandler::RestartAdShowingReset() {
    // Only the latest return counts; an older routine left running could clear the flag before its
    // time.
    StopRoutine(adShowingRoutine_);
    adShowingRoutine_ = StartRoutine(ClearAdShowingLater());
}

engine::Routine AdsHandler::ClearAdShowingLater() {
    co_await engine::WaitForRealSeconds(AdShowingResetSeconds);
    IsAdshowing = false;
    adShowingRoutine_ = {};
}

// Value and currency are passed beside the revenue because the networks state them differently:
// the primary one as a plain value sent as USD, the secondary one in micros with its own currency.
void AdsHandler::ReportAttribution(const engine::AdRevenue& revenue, double value,
                                   const std::string& currency) {
    if (engine::AnalyticsService* service = GetEngine().Systems().Get<engine::AnalyticsService>()) {
        service->Track("attribution", "ad_revenue",
                       {{"network", revenue.networkName},
                        {"revenue", value},
                        {"currency", currency},
                        {"ad_unit", revenue.unitId},
                        {"ad_type", std::string(engine::AdFormatName(revenue.format))}});
    }
}

void AdsHandler::ReportPrimaryRevenue(const engine::AdRevenue& revenue) {
    if (AppAnalytics::Instance && AppAnalytics::Instance->analyticsInitialized) {
        AppAnalytics::Instance->LogEvent(
            "ad_impression", {{"ad_platform", revenue.platform},
                              {"ad_source", revenue.networkName},
                              {"ad_unit_name", revenue.unitId},
                              {"ad_format", std::string(engine::AdFormatName(revenue.format))},
                              {"value", revenue.value},
                              {"currency", "USD"}});
    }
    // Sent whether or not the analytics above and below are there, as it needs only the analytics
    // service.
    ReportAttribution(revenue, revenue.value, "USD");
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Current()) {
        const GAAdType type = PrimaryType(revenue.format);
        analytics->LogAdsAnaytics(type, revenue);
        analytics->LogAdsType(type, revenue);
    }
}

void AdsHandler::ReportSecondaryRevenue(const engine::AdRevenue& revenue) {
    // Micros are millionths of the currency: 2500 becomes 0.0025. The cast comes before the
    // division to keep the whole calculation in double.
    ReportAttribution(revenue, static_cast<double>(revenue.valueMicros) / 1'000'000.0,
                      revenue.currency);
    GameAnalyticsManager* analytics = GameAnalyticsManager::Current();
    if (!analytics) return;
    // Only these two formats go on to the game analytics; the revenue of other secondary adverts
    // ends with the attribution report above.
    if (revenue.format == engine::AdFormat::Interstitial) {
        analytics->LogAdsAnaytics_Secondary(GAAdType::Interstitial, revenue, revenue.valueMicros);
        analytics->LogAdsType_Secondary(GAAdType::Interstitial, revenue, revenue.valueMicros);
    } else if (revenue.format == engine::AdFormat::RewardedInterstitial) {
        analytics->LogAdsAnaytics_Secondary(GAAdType::RewardedInter, revenue, revenue.valueMicros);
        analytics->LogAdsType_Secondary(GAAdType::RewardedInter, revenue, revenue.valueMicros);
    }
}

}  // namespace game
