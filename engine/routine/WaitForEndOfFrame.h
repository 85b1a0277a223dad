#pragma once

#include <coroutine>

#include "engine/routine/Routine.h"

namespace engine {

// `co_await WaitForEndOfFrame()` resumes at the end of the current frame (the end of the next
// one when awaited during the end-of-frame pass).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
        frame.promise().WaitEndOfFrame(frame);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
