#pragma once

#include <cassert>
#include <coroutine>
#include <memory>
#include <utility>

#include "engine/routine/AsyncOutcome.h"
#include "engine/routine/AsyncState.h"
#include "engine/routine/Routine.h"

namespace engine {

// The awaiting side of work done elsewhere (a loading step on a worker thread). Made by
// AsyncPromise::Result(); copies share the same outcome. `co_await result` inside a routine
// continues at once when the work is complete, else in the first routine pass after it completes,
// and yields a copy of the AsyncOutcome<T>. Main thread only.
template <class T>
class AsyncResult {
public:
    explicit AsyncResult(std::shared_ptr<const AsyncState<T>> state) : state_(std::move(state)) {
        assert(state_);
    }

    [[nodiscard]] bool IsDone() const { return state_->Ready(); }

    bool await_ready() const noexcept { return state_->Ready(); }
    // The scheduler polls the ready flag; `state_` keeps it alive as long as the awaiting frame.
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
        frame.promise().WaitAsync(frame, &state_->ReadyFlag());
    }
    AsyncOutcome<T> await_resume() const { return state_->Outcome(); }

private:
    std::shared_ptr<const AsyncState<T>> state_;
};

}  // namespace engine
