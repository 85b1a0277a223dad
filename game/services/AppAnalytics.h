#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The game's side of the app-analytics service: a few named events. Kept across scene loads;
// the first one created is the instance, later copies remove themselves.
class AppAnalytics : public engine::Component {
public:
    static inline engine::Ref<AppAnalytics> Instance;

    // True once the service is ready to take events.
    bool analyticsInitialized = false;

    // Sends a parameterless event and writes its name to the log.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters);

protected:
    void OnCreate() override;
};

}  // namespace game
