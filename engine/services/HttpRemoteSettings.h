#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/routine/AsyncPromise.h"
#include "engine/services/RemoteSettingsService.h"
#include "engine/services/TimedWorker.h"

namespace engine {

class ServiceClock;

// Remote settings read from one JSON object: fetched over http(s) from `url`, or read from a
// file for a `file:` address or no address at all (`defaultFile`). An http(s) fetch runs on a
// thread of its own, bounded by the time-out; the destructor waits for a running one. A file is
// read on a worker thread, or, on a stepped service clock, on the main thread at the start of
// the next frame, where the fetch completes: a file answers in the same frame in every run.
class HttpRemoteSettings : public RemoteSettingsService {
public:
    struct Settings {
        // http://, https:// or file: (file:///abs/path or file:path); empty reads defaultFile.
        std::string url;
        std::string defaultFile;
        double timeoutSeconds = 10.0;
    };

    // What one fetched text gives: the usable values and why the other keys were left out.
    struct Values {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        std::vector<std::string> skipped;
    };

    explicit HttpRemoteSettings(Settings settings, ServiceClock* clock = nullptr);
    ~HttpRemoteSettings() override;
    HttpRemoteSettings(const HttpRemoteSettings&) = delete;
    HttpRemoteSettings& operator=(const HttpRemoteSettings&) = delete;

    void SetDefaults(const nlohmann::ordered_json& defaults) override;
    [[nodiscard]] AsyncResult<void> Fetch() override;
    bool Activate() override;
    [[nodiscard]] bool GetBool(const std::string& key) const override;
    [[nodiscard]] double GetNumber(const std::string& key) const override;
    [[nodiscard]] std::string GetString(const std::string& key) const override;

    // The values of `text` (named `source` in messages) for the keys of `defaults`, each of its
    // default's type. Fails when the text is not one JSON object.
    [[nodiscard]] static Result<Values> Parse(const std::string& text, const std::string& source,
                                              const nlohmann::ordered_json& defaults);

private:
    // Where the settings come from: the text, or why there is none. Off the main thread, but for
    // a file on a stepped clock.
    [[nodiscard]] static Result<std::string> Download(const Settings& settings);
    // Downloads, parses and keeps the values for Activate, then completes `promise`.
    void Complete(const Settings& settings, const nlohmann::ordered_json& defaults,
                  AsyncPromise<void>& promise);
    [[nodiscard]] const nlohmann::ordered_json* Lookup(const std::string& key) const;

    Settings settings_;
    nlohmann::ordered_json defaults_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json active_ = nlohmann::ordered_json::object();

    // Shared with the worker: what the last fetch brought, waiting for Activate.
    std::mutex mutex_;
    std::optional<Values> fetched_;
    std::optional<AsyncResult<void>> running_;
    std::thread worker_;
    // Reads the files. Last, so that it stops before the state its tasks use goes.
    TimedWorker fileReader_;
};

}  // namespace engine
