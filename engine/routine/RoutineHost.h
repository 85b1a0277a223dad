#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/routine/Routine.h"

namespace engine {

// What runs routines (the engine's scheduler): a routine's frames hand themselves to it as they
// suspend, under the task they run for, and it resumes them once their wait is over. Only the
// routine machinery calls these.
class RoutineHost {
protected:
    RoutineHost() = default;
    ~RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

private:
    friend class Routine::promise_type;

    virtual void ParkNextFrame(std::uint32_t slot, std::coroutine_handle<> frame) = 0;
    virtual void ParkScaledSeconds(std::uint32_t slot, std::coroutine_handle<> frame,
                                   float seconds) = 0;
    virtual void ParkRealSeconds(std::uint32_t slot, std::coroutine_handle<> frame,
                                 float seconds) = 0;
    // `condition` lives in the awaiting frame and is called once per pass.
    virtual void ParkCondition(std::uint32_t slot, std::coroutine_handle<> frame,
                               const std::function<bool()>* condition) = 0;
    virtual void ParkEndOfFrame(std::uint32_t slot, std::coroutine_handle<> frame) = 0;
    // `ready` turns true (release) from any thread; it lives as long as the awaiting frame.
    virtual void ParkAsync(std::uint32_t slot, std::coroutine_handle<> frame,
                           const std::atomic<bool>* ready) = 0;
    // The task's outermost body ended, or one of its bodies failed.
    virtual void MarkFinished(std::uint32_t slot) = 0;
    // An exception escaped a body; called while it is being handled.
    virtual void ReportFailure(std::exception_ptr error) noexcept = 0;
};

}  // namespace engine
