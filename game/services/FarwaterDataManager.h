#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/services/ServerGameData.h"

namespace engine {
class RemoteSettingsService;
}

namespace game {

// Fetches the remote switches at start-up, applies them, then starts the ad networks. One for
// the whole run (kept across scene loads; later copies remove themselves).
class FarwaterDataManager : public engine::Component {
public:
    static inline engine::Ref<FarwaterDataManager> Instance;

    ServerGameData _ServerGameData;
    // Real seconds after start before the defaults are registered.
    float delayRemote = 2.0f;
    // Set once the defaults are registered with the service.
    bool isRemoteInitialized = false;
    // Log the registered defaults and the fetched values as JSON.
    bool logDefaults = false;
    bool logFetched = false;
    // The version the version rule compares with; the build's own by default.
    std::string applicationVersion;

    // Reads the activated values (when registered), starts the primary ad network, then applies
    // the version rule.
    void Apply(const engine::RemoteSettingsService* service);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine FetchRemoteSettings();
};

}  // namespace game
