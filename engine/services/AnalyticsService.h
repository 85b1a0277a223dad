#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Where the game's analytics, app-analytics and attribution events go. Each event names the
// service it is meant for ("game", "app", "attribution"), its name and its parameters. Safe from
// any thread: the ad networks report on their own.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Whether events are being kept; until then Track drops them.
    [[nodiscard]] virtual bool Ready() const = 0;
    virtual void Track(const std::string& service, const std::string& event,
                       const nlohmann::ordered_json& parameters) = 0;
};

}  // namespace engine
