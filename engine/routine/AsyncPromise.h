#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "engine/routine/AsyncOutcome.h"
#include "engine/routine/AsyncResult.h"
#include "engine/routine/AsyncState.h"

namespace engine {

// The producing side of an AsyncResult: hand Result() to the routine, move the promise to the
// thread that does the work and complete it there. Completing is thread-safe and the first
// completion wins. A promise destroyed without completing fails its result, so no routine waits
// forever on work that was abandoned. Move-only.
template <class T>
class AsyncPromise {
public:
    AsyncPromise() : state_(std::make_shared<AsyncState<T>>()) {}
    AsyncPromise(AsyncPromise&& other) noexcept = default;
    AsyncPromise& operator=(AsyncPromise&& other) noexcept {
        if (this != &other) {
            Abandon();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    AsyncPromise(const AsyncPromise&) = delete;
    AsyncPromise& operator=(const AsyncPromise&) = delete;
    ~AsyncPromise() { Abandon(); }

    [[nodiscard]] AsyncResult<T> Result() const { return AsyncResult<T>(state_); }

    // Completes with a value built from `args` (no arguments for AsyncPromise<void>). Returns
    // false when already completed.
    template <class... Args>
    requires std::constructible_from<typename AsyncOutcome<T>::Stored, Args...>
    bool SetValue(Args&&... args) {
        return state_->Complete(AsyncOutcome<T>::Success(std::forward<Args>(args)...));
    }
    // Completes with an error message. Returns false when already completed.
    bool SetError(std::string error) {
        return state_->Complete(AsyncOutcome<T>::Failure(std::move(error)));
    }

private:
    void Abandon() {
        if (state_) state_->Complete(AsyncOutcome<T>::Failure("the work was abandoned"));
    }

    std::shared_ptr<AsyncState<T>> state_;
};

}  // namespace engine
