#pragma once

#include <coroutine>

#include "engine/routine/Routine.h"

namespace engine {

// `co_await WaitForSeconds(s)` resumes once scaled time has advanced `s` seconds; it never ends
// while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
        frame.promise().WaitScaledSeconds(frame, seconds);
    }
    void await_resume() const noexcept {}

    float seconds;
};

}  // namespace engine
