#include "engine/platform/App.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

}  // namespace

App::App() : urlOpener_(&App::OpenWithSystem) {}

void App::AddPauseListener(std::function<void(bool paused)> listener) {
    pauseListeners_.push_back(std::move(listener));
}

void App::NotifyPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // A copy, so a listener may add listeners while being called.
    const auto listeners = pauseListeners_;
    for (const auto& listener : listeners) listener(paused);
}

bool App::IsOpenableUrl(std::string_view url) {
    // Printable ASCII only: no whitespace or control characters that could split or disguise the
    // address; anything else must be percent-encoded anyway.
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    // An IPv6 literal carries colons inside its brackets; otherwise a colon starts the port.
    std::string_view host = authority.substr(0, authority.find(':'));
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        host =
            close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
    }
    return !host.empty();
}

bool App::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Not opening \"{}\": only http:// and https:// addresses with a host", url);
        return false;
    }
    return urlOpener_(url);
}

void App::SetUrlOpener(UrlOpener opener) {
    urlOpener_ = opener ? std::move(opener) : UrlOpener(&App::OpenWithSystem);
}

bool App::OpenWithSystem(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener must not read our input, and its chatter must not mix into standard output,
    // which can carry the automation snapshots.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);

    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Cannot open {}: starting xdg-open failed: {}", url,
                     std::generic_category().message(error));
        return false;
    }
    // xdg-open can stay until the browser closes; waiting here would freeze the frame, and never
    // waiting would leave a zombie.
    std::thread([child] {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
