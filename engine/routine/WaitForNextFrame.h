#pragma once

#include <coroutine>

#include "engine/routine/Routine.h"

namespace engine {

// `co_await WaitForNextFrame()` resumes in the routine pass of the next frame.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
        frame.promise().WaitNextFrame(frame);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
