#pragma once

#include <coroutine>

#include "engine/routine/Routine.h"

namespace engine {

// `co_await WaitForRealSeconds(s)` resumes once real time has advanced `s` seconds, whatever the
// time scale (menus and fades that run while the game is paused).
struct WaitForRealSeconds {
    explicit WaitForRealSeconds(float seconds) : seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const {
        frame.promise().WaitRealSeconds(frame, seconds);
    }
    void await_resume() const noexcept {}

    float seconds;
};

}  // namespace engine
