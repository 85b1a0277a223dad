#pragma once

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineHost.h"

namespace engine {

// Runs the routines of one engine instance; main thread only. The engine calls ResumeFrame once
// per frame after the per-frame steps and ResumeEndOfFrame at the end of the frame.
//
// Waits are kept in flat lists by kind and each pass works on the list as it stood when the pass
// began, so a routine that waits again (or is started) during a pass is not resumed until a later
// pass. Starting and stopping routines from inside a routine or a WaitUntil condition is safe: a
// stopped routine is never resumed, and one that stops itself runs on to its next co_await (its
// frame cannot be destroyed while it executes) and then ends.
class RoutineScheduler final : public RoutineHost {
public:
    explicit RoutineScheduler(const Time& time);
    // Destroys every routine's frame.
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` at once until its first suspension and returns its handle. `ownerLife` may be
    // null; when it is dead at a resume, the routine is dropped instead. `owner` is only compared
    // by StopOwnedBy. Returns a none handle for an empty routine or an already dead owner.
    RoutineHandle Start(Routine routine, std::shared_ptr<const Liveness> ownerLife,
                        const void* owner);
    // Ends the routine and its nested chain, destroying their frames. Harmless for a finished,
    // stopped or none handle.
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const void* owner);
    void StopAll();
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    // Routines started and neither ended nor stopped.
    [[nodiscard]] std::size_t Count() const { return count_; }

    // Resumes the routines whose next-frame, seconds, WaitUntil or async wait is satisfied.
    // A next-frame wait is satisfied from the first frame after the one it began in; a seconds
    // wait once the clock reaches the time it began plus its length; a WaitUntil condition is
    // checked once per pass, the first time in the pass after it began.
    void ResumeFrame();
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();

private:
    struct Task {
        Routine routine;  // owns the root frame; empty while the slot is free
        std::shared_ptr<const Liveness> ownerLife;
        const void* owner = nullptr;
        std::uint32_t generation = 1;  // bumped when the slot is freed; never 0
        bool running = false;          // its code (or its condition) is executing now
        bool finished = false;         // the body ended or failed while running
        bool stopRequested = false;    // stopped while running; dropped when control returns
    };
    // A suspended frame and the task it belongs to; stale once the task's generation moves on.
    struct Waiter {
        std::coroutine_handle<> frame;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };
    struct FrameWait {
        Waiter waiter;
        std::uint64_t frame = 0;  // the frame count when the wait began
    };
    struct TimeWait {
        Waiter waiter;
        double until = 0.0;
    };
    struct ConditionWait {
        Waiter waiter;
        const std::function<bool()>* condition = nullptr;
    };
    struct AsyncWait {
        Waiter waiter;
        const std::atomic<bool>* ready = nullptr;
    };
    struct EndOfFrameWait {
        Waiter waiter;
    };

    // RoutineHost: called by the promise while the task's frame suspends or ends.
    void ParkNextFrame(std::uint32_t slot, std::coroutine_handle<> frame) override;
    void ParkScaledSeconds(std::uint32_t slot, std::coroutine_handle<> frame,
                           float seconds) override;
    void ParkRealSeconds(std::uint32_t slot, std::coroutine_handle<> frame, float seconds) override;
    void ParkCondition(std::uint32_t slot, std::coroutine_handle<> frame,
                       const std::function<bool()>* condition) override;
    void ParkEndOfFrame(std::uint32_t slot, std::coroutine_handle<> frame) override;
    void ParkAsync(std::uint32_t slot, std::coroutine_handle<> frame,
                   const std::atomic<bool>* ready) override;
    void MarkFinished(std::uint32_t slot) override { tasks_[slot].finished = true; }
    // Logs the exception.
    void ReportFailure(std::exception_ptr error) noexcept override;

    [[nodiscard]] Waiter MakeWaiter(std::uint32_t slot, std::coroutine_handle<> frame) const {
        return {frame, slot, tasks_[slot].generation};
    }
    // True while the waiter's task lives, is not stopped and its owner lives; drops the task of a
    // dead owner.
    bool Usable(const Waiter& waiter);
    // Resumes the waiter's frame and settles the task afterwards.
    void Resume(std::uint32_t slot, std::coroutine_handle<> frame);
    // Ends the task's run of code: drops it if it ended or was stopped meanwhile.
    void Settle(std::uint32_t slot);
    // Stops a live task: at once, or when control returns if its code is executing.
    void StopSlot(std::uint32_t slot);
    // Frees the slot, then destroys the task's frames.
    void Drop(std::uint32_t slot);
    // Calls a WaitUntil condition; one that throws is logged and ends its routine.
    bool EvaluateCondition(const ConditionWait& wait);
    // Resumes the satisfied waits of `batch` (the list as the pass began) and moves the rest back
    // into `live`, which collects the waits begun during the pass.
    template <class Wait, class Satisfied>
    void Pass(std::vector<Wait>& batch, std::vector<Wait>& live, Satisfied satisfied);

    const Time& time_;
    std::vector<Task> tasks_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t count_ = 0;
    bool inPass_ = false;

    std::vector<FrameWait> nextFrame_, nextFrameBatch_;
    std::vector<TimeWait> scaled_, scaledBatch_;
    std::vector<TimeWait> real_, realBatch_;
    std::vector<ConditionWait> conditions_, conditionsBatch_;
    std::vector<AsyncWait> async_, asyncBatch_;
    std::vector<EndOfFrameWait> endOfFrame_, endOfFrameBatch_;
};

}  // namespace engine
