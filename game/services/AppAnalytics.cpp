/*
 * Connects game code to the engine's analytics service under the "app" channel. OnCreate claims
 * the single instance and records once whether the service was ready; FarwaterDataManager reads
 * that flag before it applies remote settings. LogEvent looks the service up again on each call
 * and does not consult the flag.
 */
#include "game/services/AppAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "game/frame/SingleInstance.h"

namespace game {

void AppAnalytics::OnCreate() {
    // A later copy stops here, so it never probes the service or logs the warning.
    if (!SingleInstance::Keep(Instance, *this)) return;
    const engine::AnalyticsService* service = GetEngine().Systems().Get<engine::AnalyticsService>();
    analyticsInitialized = service && service->Ready();
    if (!analyticsInitialized) engine::Log::Warning("App analytics is not available in this run");
}

void AppAnalytics::LogEvent(const std::string& name) {
    LogEvent(name, nlohmann::ordered_json::object());
}

void AppAnalytics::LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    engine::Log::Info("App analytics event: {}", name);
    // The event name is already in the log by now, so a run without the service still shows it.
    if (engine::AnalyticsService* service = GetEngine().Systems().Get<engine::AnalyticsService>()) {
        service->Track("app", name, parameters);
    }
}

}  // namespace game
