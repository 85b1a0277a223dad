#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/routine/AsyncOutcome.h"

namespace engine {

// The state shared by an AsyncPromise (completed from any thread) and its AsyncResults (read on
// the main thread). The first completion wins; the outcome never changes after it, so readers
// need no lock once Ready() has returned true.
template <class T>
class AsyncState {
public:
    // Returns false (and changes nothing) when already completed.
    bool Complete(AsyncOutcome<T> outcome) {
        std::lock_guard lock(mutex_);
        if (outcome_) return false;
        outcome_.emplace(std::move(outcome));
        ready_.store(true, std::memory_order_release);
        return true;
    }

    [[nodiscard]] bool Ready() const { return ready_.load(std::memory_order_acquire); }
    [[nodiscard]] const std::atomic<bool>& ReadyFlag() const { return ready_; }
    // Only once Ready().
    [[nodiscard]] const AsyncOutcome<T>& Outcome() const { return *outcome_; }

private:
    std::mutex mutex_;  // orders competing completions
    std::atomic<bool> ready_{false};
    std::optional<AsyncOutcome<T>> outcome_;
};

}  // namespace engine
