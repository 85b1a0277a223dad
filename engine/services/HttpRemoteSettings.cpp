/*
 * Fetches a JSON object of settings from a file or an HTTP address and answers typed lookups from
 * it, with defaults behind them. Fetch hands Complete to a task, which downloads, parses and
 * leaves the result in fetched_ under mutex_. The getters see none of it until Activate moves it
 * into active_. SetDefaults has to come before Fetch, because Parse keeps only keys that the
 * defaults contain with a value of the same kind.
 */
#include "engine/services/HttpRemoteSettings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/services/HttpClient.h"

namespace engine {
namespace {

constexpr std::size_t kMaxSettingsBytes = 1u << 20;

// A text shorter than the prefix simply does not match. Case counts: "FILE:" is not taken as a
// file address and goes to HttpClient, which refuses that protocol.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Chooses where Fetch runs the work, so it must agree with the tests in Download, which choose the
// source. An empty address means the default file.
bool ReadsFile(const HttpRemoteSettings::Settings& settings) {
    return settings.url.empty() || StartsWith(settings.url, "file:");
}

// The path a file: address names: file:///abs/path, file://localhost/abs/path or file:path.
std::optional<std::string> FilePathOf(const std::string& url) {
    std::string rest = url.substr(std::string_view("file:").size());
    if (StartsWith(rest, "//")) {
        rest.erase(0, 2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos) return std::nullopt;
        const std::string host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") return std::nullopt;
        rest.erase(0, slash);
    }
    if (rest.empty()) return std::nullopt;
    return rest;
}

Result<std::string> ReadSettingsFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return Result<std::string>::Fail(fmt::format("{}: no such file", path));
    }
    // If the size cannot be read, file_size returns the largest possible value, so that case is
    // refused here too.
    if (std::filesystem::file_size(path, error) > kMaxSettingsBytes) {
        return Result<std::string>::Fail(
            fmt::format("{}: larger than {} bytes", path, kMaxSettingsBytes));
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return Result<std::string>::Fail(fmt::format("{}: unreadable", path));
    return text.str();
}

// Whole and fractional numbers count as one kind, so a default of 3 accepts 2.5. A default that is
// null, a list or an object matches nothing, which means its key can never be overridden.
bool SameKind(const nlohmann::ordered_json& value, const nlohmann::ordered_json& fallback) {
    if (fallback.is_boolean()) return value.is_boolean();
    if (fallback.is_number()) return value.is_number();
    if (fallback.is_string()) return value.is_string();
    return false;
}

std::string KindName(const nlohmann::ordered_json& value) {
    if (value.is_number()) return "number";
    return value.type_name();
}

}  // namespace

HttpRemoteSettings::HttpRemoteSettings(Settings settings, ServiceClock* clock)
    : settings_(std::move(settings)), fileReader_(clock) {}

HttpRemoteSettings::~HttpRemoteSettings() {
    // The task uses this object, so destruction waits for a download still in progress.
    if (worker_.joinable()) worker_.join();
}

// Anything but an object leaves no defaults, and Parse then skips every key. A fetch already
// started keeps the copy it was given.
void HttpRemoteSettings::SetDefaults(const nlohmann::ordered_json& defaults) {
    defaults_ = defaults.is_object() ? defaults : nlohmann::ordered_json::object();
}

Result<HttpRemoteSettings::Values> HttpRemoteSettings::Parse(
    const std::string& text, const std::string& source, const nlohmann::ordered_json& defaults) {
    JsonReader::Limits limits;
    limits.maxBytes = kMaxSettingsBytes;
    limits.maxDepth = 8;
    Result<nlohmann::ordered_json> parsed = JsonReader::Parse(text, source, limits);
    if (!parsed) return Result<Values>::Fail(parsed.Error());
    if (!parsed->is_object()) {
        return Result<Values>::Fail(ErrorAt(source, "", "the settings are not a JSON object"));
    }
    Values values;
    // A bad entry is set aside without failing the rest. With defaults {"a": 3, "b": true}, the
    // text {"a": 2.5, "b": 1, "c": 0} keeps only a; b is skipped for its kind and c as unknown.
    for (const auto& [key, value] : parsed->items()) {
        const auto fallback = defaults.find(key);
        if (fallback == defaults.end()) {
            values.skipped.push_back(fmt::format("{}: unknown key", key));
        } else if (!SameKind(value, *fallback)) {
            values.skipped.push_back(fmt::format("{}: a {} where a {} belongs", key,
                                                 KindName(value), KindName(*fallback)));
        } else {
            values.values[key] = value;
        }
    }
    return values;
}

Result<std::string> HttpRemoteSettings::Download(const Settings& settings) {
    if (settings.url.empty()) return ReadSettingsFile(settings.defaultFile);
    if (StartsWith(settings.url, "file:")) {
        const std::optional<std::string> path = FilePathOf(settings.url);
        if (!path) {
            return Result<std::string>::Fail(
                fmt::format("{}: not a file address of this machine", settings.url));
        }
        return ReadSettingsFile(*path);
    }
    HttpRequest request;
    request.url = settings.url;
    request.timeoutSeconds = settings.timeoutSeconds;
    request.maxResponseBytes = kMaxSettingsBytes;
    Result<HttpResponse> response = HttpClient::Send(request);
    if (!response) return Result<std::string>::Fail(response.Error());
    // HttpClient returns any status as a response, so an error page has to be turned away here
    // before it is parsed as settings.
    if (!response->Succeeded()) {
        return Result<std::string>::Fail(
            fmt::format("{}: the server answered {}", settings.url, response->status));
    }
    return std::move(response->body);
}

void HttpRemoteSettings::Complete(const Settings& settings, const nlohmann::ordered_json& defaults,
                                  AsyncPromise<void>& promise) {
    Result<std::string> text = Download(settings);
    if (!text) {
        promise.SetError(text.Error());
        return;
    }
    const std::string source = settings.url.empty() ? settings.defaultFile : settings.url;
    Result<Values> values = Parse(*text, source, defaults);
    if (!values) {
        promise.SetError(values.Error());
        return;
    }
    {
        // Stored before the promise is fulfilled, so whoever sees the result succeed can call
        // Activate at once and find the values. A failed fetch returns earlier and leaves fetched_
        // as it was.
        std::lock_guard lock(mutex_);
        fetched_ = std::move(*values);
    }
    promise.SetValue();
}

AsyncResult<void> HttpRemoteSettings::Fetch() {
    // A call during a running fetch joins it and gets the same result; no second one starts.
    if (running_ && !running_->IsDone()) return *running_;
    // Shared, as a worker's task is copyable; dropped unrun, it fails the result.
    auto promise = std::make_shared<AsyncPromise<void>>();
    running_ = promise->Result();
    // Settings and defaults are copied in, so the task does not read members that SetDefaults may
    // replace meanwhile.
    auto fetch = [this, settings = settings_, defaults = defaults_, promise] {
        Complete(settings, defaults, *promise);
    };
    if (ReadsFile(settings_)) {
        fileReader_.Post(0.0, std::move(fetch));
    } else {
        // The previous fetch is already done, so this waits only for its thread to end. Assigning
        // over a joinable std::thread would terminate the program.
        if (worker_.joinable()) worker_.join();
        worker_ = std::thread(std::move(fetch));
    }
    return *running_;
}

bool HttpRemoteSettings::Activate() {
    std::optional<Values> fetched;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties fetched_, so each fetched set is activated at most once and a second
        // call returns false. The lock is released before any logging.
        fetched.swap(fetched_);
    }
    if (!fetched) return false;
    for (const std::string& skipped : fetched->skipped) {
        Log::Warning("Remote settings: {} (ignored)", skipped);
    }
    // Replaces the whole set and merges nothing: a key missing from the new values falls back to
    // its default, even if the previous set had it.
    active_ = std::move(fetched->values);
    return true;
}

// The pointer refers into active_ or defaults_, so it holds only until Activate or SetDefaults
// replaces them.
const nlohmann::ordered_json* HttpRemoteSettings::Lookup(const std::string& key) const {
    if (const auto found = active_.find(key); found != active_.end()) return &*found;
    if (const auto found = defaults_.find(key); found != defaults_.end()) return &*found;
    return nullptr;
}

// Values are not converted between kinds: an unknown key or a value of another kind reads as false
// here, 0 in GetNumber and an empty string in GetString.
bool HttpRemoteSettings::GetBool(const std::string& key) const {
    const nlohmann::ordered_json* value = Lookup(key);
    return value && value->is_boolean() && value->get<bool>();
}

double HttpRemoteSettings::GetNumber(const std::string& key) const {
    const nlohmann::ordered_json* value = Lookup(key);
    return value && value->is_number() ? value->get<double>() : 0.0;
}

std::string HttpRemoteSettings::GetString(const std::string& key) const {
    const nlohmann::ordered_json* value = Lookup(key);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace engine
