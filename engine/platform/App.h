#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The application as the operating system sees it: quitting, being paused and resumed (sent to
// the background), and handing web addresses to the system browser. Owned by whoever runs the
// main loop. Main thread only, except RequestQuit and QuitRequested.
class App {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    App();

    void RequestQuit() { quitRequested_.store(true); }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_.load(); }

    // Listeners hear every change, in the order they were added.
    void AddPauseListener(std::function<void(bool paused)> listener);
    // Called by the window on focus and background changes. Only a change is passed on: windows
    // report the same state through several events.
    void NotifyPause(bool paused);
    [[nodiscard]] bool Paused() const { return paused_; }

    // Opens an absolute http:// or https:// address in the browser. Anything else (other
    // schemes, no host, whitespace, control or non-ASCII characters) is refused with a warning.
    // False when refused or when the opener fails.
    bool OpenUrl(const std::string& url);
    // Replaces the system opener (tests observe the call this way); an empty function restores it.
    void SetUrlOpener(UrlOpener opener);

private:
    [[nodiscard]] static bool IsOpenableUrl(std::string_view url);
    // Starts xdg-open with the address as its only argument, no shell involved, and does not wait
    // for it; a background thread reaps it.
    static bool OpenWithSystem(const std::string& url);

    std::atomic<bool> quitRequested_ = false;
    bool paused_ = false;
    std::vector<std::function<void(bool)>> pauseListeners_;
    UrlOpener urlOpener_;
};

}  // namespace engine
