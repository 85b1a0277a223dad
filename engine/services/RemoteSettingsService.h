#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/AsyncResult.h"

namespace engine {

// Switches the game can have changed from outside without a new build. The game registers every
// key with its default (a bool, a number or a text: the default's type is the key's type), fetches,
// and activates what was fetched; a key that was not fetched reads as its default. Main thread
// only; the fetch itself runs elsewhere or later.
class RemoteSettingsService {
public:
    virtual ~RemoteSettingsService() = default;

    // Replaces the keys and their defaults (a JSON object).
    virtual void SetDefaults(const nlohmann::ordered_json& defaults) = 0;
    // Starts fetching off the main thread (or, for a local source on a stepped service clock, in
    // the next frame). The result fails with the reason when nothing usable
    // came (no answer, time-out, not a JSON object); the defaults then stay. While a fetch runs,
    // a second call returns the same result.
    [[nodiscard]] virtual AsyncResult<void> Fetch() = 0;
    // Makes the values of the last completed fetch the active ones and logs the keys it had to
    // skip (wrong type, unknown). False when there was nothing new to activate.
    virtual bool Activate() = 0;

    // The active value, else the default, else false / 0 / empty.
    [[nodiscard]] virtual bool GetBool(const std::string& key) const = 0;
    [[nodiscard]] virtual double GetNumber(const std::string& key) const = 0;
    [[nodiscard]] virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace engine
