#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/routine/Routine.h"

namespace engine {

// `co_await WaitUntil(condition)` resumes in the first routine pass in which `condition` returns
// true. It is first called in the pass after the wait begins, then once per pass; it is not
// called once the routine's owner is destroyed. A condition that throws ends the routine.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const noexcept { return false; }
    // The scheduler keeps a pointer to `condition`: this awaiter lives in the suspended frame.
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
        frame.promise().WaitCondition(frame, &condition);
    }
    void await_resume() const noexcept {}

    std::function<bool()> condition;
};

}  // namespace engine
