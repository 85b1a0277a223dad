#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {

class Engine;

// When the local services (the ad networks, a remote-settings file) answer. Threaded: each on
// its own thread by the wall clock, as a real network does; for windowed play. Stepped: on the
// main thread at the start of the first frame whose unscaled game time has reached the answer's
// due time, so a run on a fixed frame delta replays the same way however busy the machine is.
// The host registers one with the engine's systems; a service that finds none runs threaded.
// Main thread only. The engine outlives the clock, and the clock the workers it steps.
class ServiceClock {
public:
    enum class Mode { Threaded, Stepped };

    ServiceClock(Engine& engine, Mode mode);
    ~ServiceClock();
    ServiceClock(const ServiceClock&) = delete;
    ServiceClock& operator=(const ServiceClock&) = delete;

    [[nodiscard]] bool Stepped() const { return mode_ == Mode::Stepped; }
    // Unscaled game seconds of the current frame.
    [[nodiscard]] double Now() const;

    // Stepped: `task` runs in the first frame at or past `delaySeconds` of game time from now;
    // tasks due together run in the order posted, whoever posted them. `owner` names the tasks
    // for Cancel.
    void Post(const void* owner, double delaySeconds, std::function<void()> task);
    // Drops the owner's tasks not yet run.
    void Cancel(const void* owner);

private:
    // Runs every task due by now, oldest due first, also those that a task posts due at once.
    void RunDue();

    struct Task {
        const void* owner = nullptr;
        std::function<void()> run;
    };
    // By due time, then by the order posted.
    using Key = std::pair<double, std::uint64_t>;

    Engine& engine_;
    Mode mode_;
    int hook_ = 0;
    std::map<Key, Task> tasks_;
    std::uint64_t posted_ = 0;
};

}  // namespace engine
