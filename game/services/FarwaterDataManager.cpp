/*
 * Runs the start-up sequence that settles the remote switches and then starts advertising. A
 * routine waits, registers the current switches as defaults, fetches, activates and hands over to
 * Apply, which reads the values, starts the primary ad network and applies the version rule.
 * AppAnalytics must be initialised by the time the fetch has begun, or the sequence ends before
 * Apply.
 */
#include "game/services/FarwaterDataManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/routine/WaitForRealSeconds.h"
#include "engine/services/RemoteSettingsService.h"
#include "game/frame/SingleInstance.h"
#include "game/services/AdsHandler.h"
#include "game/services/AppAnalytics.h"

namespace game {

void FarwaterDataManager::OnCreate() {
    if (!SingleInstance::Keep(Instance, *this)) return;
    // A version already set on the component wins over the one the device reports.
    if (applicationVersion.empty()) applicationVersion = engine::Device::ApplicationVersion();
}

void FarwaterDataManager::OnFirstFrame() {
    StartRoutine(FetchRemoteSettings());
}

engine::Routine FarwaterDataManager::FetchRemoteSettings() {
    co_await engine::WaitForRealSeconds(delayRemote);
    engine::RemoteSettingsService* service =
        GetEngine().Systems().Get<engine::RemoteSettingsService>();
    // Apply still runs without a service, so the ad network starts with the switches held in
    // _ServerGameData.
    if (!service) {
        engine::Log::Warning("No remote-settings service: the default switches stay");
        Apply(nullptr);
        co_return;
    }
    // Taken before anything remote is read, so the defaults are the values the component started
    // with.
    const nlohmann::ordered_json defaults = _ServerGameData.ToJson();
    service->SetDefaults(defaults);
    isRemoteInitialized = true;
    if (logDefaults) engine::Log::Info("Remote settings defaults: {}", defaults.dump());

    engine::AsyncResult<void> fetch = service->Fetch();
    if (!AppAnalytics::Instance || !AppAnalytics::Instance->analyticsInitialized) {
        engine::Log::Warning(
            "App analytics is not ready: the remote settings are not applied and no ad network "
            "starts");
        co_return;
    }
    const engine::AsyncOutcome<void> fetched = co_await fetch;
    // A failed fetch only logs: activation and Apply still follow, so advertising starts either
    // way.
    if (!fetched.Ok()) {
        engine::Log::Warning("The remote settings could not be fetched, the defaults stay: {}",
                             fetched.Error());
    }
    AppAnalytics::Instance->LogEvent("SplashScreen_Mewfield");
    // Activation comes before Apply because Apply reads the activated values from the service.
    service->Activate();
    Apply(service);
}

void FarwaterDataManager::Apply(const engine::RemoteSettingsService* service) {
    // Both conditions matter: a null service, or one whose defaults were not registered, leaves
    // the switches as they are.
    if (isRemoteInitialized && service) {
        _ServerGameData.ReadFrom(*service);
        if (logFetched) engine::Log::Info("Remote settings: {}", _ServerGameData.ToJson().dump());
    }
    if (AdsHandler::Instance) AdsHandler::Instance->InitializePrimaryNetwork();
    // No banners or interstitials in the version the settings name.
    if (fmt::format("{}", _ServerGameData.NoAdShowVersionNumber) == applicationVersion) {
        _ServerGameData.isBannerAdShow = false;
        _ServerGameData.isInterstialAdShow = false;
        _ServerGameData.isBannerBgShow = false;
    }
}

}  // namespace game
