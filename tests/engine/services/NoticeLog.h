#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::test {

// A network's notices written down as lines, with whether any came on the main thread (the
// thread that made the log).
class NoticeLog {
public:
    void Add(std::string notice) {
        std::lock_guard lock(mutex_);
        notices_.push_back(std::move(notice));
        onMainThread_ = onMainThread_ || std::this_thread::get_id() == main_;
    }
    // The lines once there are `count`, or after five seconds whatever there is.
    std::vector<std::string> WaitFor(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                std::lock_guard lock(mutex_);
                if (notices_.size() >= count) return notices_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::lock_guard lock(mutex_);
        return notices_;
    }
    bool AllOffThread() {
        std::lock_guard lock(mutex_);
        return !onMainThread_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> notices_;
    std::thread::id main_ = std::this_thread::get_id();
    bool onMainThread_ = false;
};

}  // namespace engine::test
