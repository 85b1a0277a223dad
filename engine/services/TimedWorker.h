#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// One thread that runs posted tasks, each once its delay (real seconds) has passed, in the
// order they fall due; tasks due together run in the order posted. The local ad networks answer
// from it, as a real network answers from its own thread.
class TimedWorker {
public:
    TimedWorker();
    // Stops the thread; tasks not yet run are dropped.
    ~TimedWorker();
    TimedWorker(const TimedWorker&) = delete;
    TimedWorker& operator=(const TimedWorker&) = delete;

    // Any thread, also from inside a task. Ignored once the worker is stopping.
    void Post(double delaySeconds, std::function<void()> task);

private:
    using Clock = std::chrono::steady_clock;

    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
