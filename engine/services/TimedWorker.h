#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

class ServiceClock;

// Runs posted tasks, each once its delay has passed, in the order they fall due; tasks due
// together run in the order posted. Threaded (no clock, or a threaded one): on a thread of its
// own, started with the first task, by real seconds. Stepped (a stepped clock): on the main
// thread in the clock's frames, by unscaled game seconds. The local services answer from it, as
// a real network answers from its own thread.
class TimedWorker {
public:
    explicit TimedWorker(ServiceClock* clock = nullptr);
    // Stops the thread; tasks not yet run are dropped.
    ~TimedWorker();
    TimedWorker(const TimedWorker&) = delete;
    TimedWorker& operator=(const TimedWorker&) = delete;

    // Any thread, also from inside a task (stepped: the main thread). Ignored once the worker is
    // stopping.
    void Post(double delaySeconds, std::function<void()> task);

private:
    using Clock = std::chrono::steady_clock;

    void Loop();

    // Set when stepped; the thread is never started then.
    ServiceClock* stepped_ = nullptr;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
