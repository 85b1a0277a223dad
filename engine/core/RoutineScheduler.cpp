/*
 * Keeps coroutines in a table of reusable slots and resumes them once what they wait for has
 * happened. Start runs a routine at once until it suspends, and the suspended frame is parked in
 * the list for its kind of wait. A later pass swaps that list out, tests each wait and either
 * resumes the frame or puts the wait back. Handles and waits carry a slot and a generation, so
 * those left over from a freed slot no longer match. A task stopped while its code executes is
 * only marked, and Settle drops it when control returns.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A handle id holds the slot in its low 32 bits and the generation in its high 32: generation 3 in
// slot 5 is 0x300000005.
std::uint32_t SlotOf(RoutineHandle handle) {
    return static_cast<std::uint32_t>(handle.id & 0xffffffffu);
}

std::uint32_t GenerationOf(RoutineHandle handle) {
    return static_cast<std::uint32_t>(handle.id >> 32);
}

}  // namespace

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() {
    // Frames go while the members still exist, because destructors of their locals may call back
    // into the scheduler.
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::shared_ptr<const Liveness> ownerLife,
                                      const void* owner) {
    if (!routine || routine.handle_.done()) {
        Log::Warning("RoutineScheduler::Start: the routine is empty or has already run; ignored");
        return {};
    }
    if (ownerLife && !ownerLife->alive) return {};

    std::uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(tasks_.size());
        tasks_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    // The raw handle is taken before `routine` is moved from. Host and slot are set before the
    // first resume, since the body may park itself straight away.
    const Routine::Handle root = routine.handle_;
    root.promise().host_ = this;
    root.promise().slot_ = slot;

    Task& task = tasks_[slot];
    task.routine = std::move(routine);
    task.ownerLife = std::move(ownerLife);
    task.owner = owner;
    ++count_;
    // Built before Resume: the body may end there, which bumps the generation, or start routines,
    // which can leave `task` dangling.
    const RoutineHandle handle{(static_cast<std::uint64_t>(task.generation) << 32) | slot};
    Resume(slot, root);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) StopSlot(SlotOf(handle));
}

void RoutineScheduler::StopOwnedBy(const void* owner) {
    // By index: stopping runs frame destructors, which may start routines and grow the table.
    for (std::uint32_t slot = 0; slot < tasks_.size(); ++slot) {
        const Task& task = tasks_[slot];
        // A null `owner` matches the routines started without one. `task` must not be used after
        // StopSlot, as the table may have moved.
        if (task.routine && !task.stopRequested && task.owner == owner) StopSlot(slot);
    }
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t slot = 0; slot < tasks_.size(); ++slot) {
        const Task& task = tasks_[slot];
        if (task.routine && !task.stopRequested) StopSlot(slot);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const std::uint32_t slot = SlotOf(handle);
    if (!handle || slot >= tasks_.size()) return false;
    const Task& task = tasks_[slot];
    // If slot 2 was freed at generation 1 and reused at 2, a handle with generation 1 fails here
    // instead of reaching the new routine.
    return task.routine && task.generation == GenerationOf(handle) && !task.stopRequested;
}

template <class Wait, class Satisfied>
void RoutineScheduler::Pass(std::vector<Wait>& batch, std::vector<Wait>& live,
                            Satisfied satisfied) {
    // Iterating is valid because new waits go into `live` and `inPass_` keeps a nested call from
    // swapping `batch` away. A wait that is not usable is simply not carried over.
    for (const Wait& wait : batch) {
        if (!Usable(wait.waiter)) continue;
        const bool ready = satisfied(wait);
        // A condition is game code: it may have stopped its routine or ended the owner.
        if (!Usable(wait.waiter)) continue;
        if (ready) {
            Resume(wait.waiter.slot, wait.waiter.frame);
        } else {
            live.push_back(wait);
        }
    }
    batch.clear();
}

void RoutineScheduler::ResumeFrame() {
    if (inPass_) {
        Log::Error("RoutineScheduler::ResumeFrame called from inside a pass; ignored");
        return;
    }
    inPass_ = true;
    // All lists are swapped before the first pass, so a routine resumed by one pass that then
    // waits on another kind is not tested again in this call.
    nextFrame_.swap(nextFrameBatch_);
    scaled_.swap(scaledBatch_);
    real_.swap(realBatch_);
    conditions_.swap(conditionsBatch_);
    async_.swap(asyncBatch_);

    const std::uint64_t frame = time_.FrameCount();
    const double scaledNow = time_.ScaledTime();
    const double realNow = time_.RealTime();
    // A wait parked at frame 10 stays while the count is 10 and is satisfied at 11.
    Pass(nextFrameBatch_, nextFrame_,
         [frame](const FrameWait& wait) { return wait.frame < frame; });
    Pass(scaledBatch_, scaled_,
         [scaledNow](const TimeWait& wait) { return scaledNow >= wait.until; });
    Pass(realBatch_, real_, [realNow](const TimeWait& wait) { return realNow >= wait.until; });
    Pass(conditionsBatch_, conditions_,
         [this](const ConditionWait& wait) { return EvaluateCondition(wait); });
    // The acquire load makes writes done before a release store of the flag visible to the resumed
    // routine.
    Pass(asyncBatch_, async_,
         [](const AsyncWait& wait) { return wait.ready->load(std::memory_order_acquire); });
    inPass_ = false;
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (inPass_) {
        Log::Error("RoutineScheduler::ResumeEndOfFrame called from inside a pass; ignored");
        return;
    }
    inPass_ = true;
    endOfFrame_.swap(endOfFrameBatch_);
    Pass(endOfFrameBatch_, endOfFrame_, [](const EndOfFrameWait&) { return true; });
    inPass_ = false;
}

void RoutineScheduler::ParkNextFrame(std::uint32_t slot, std::coroutine_handle<> frame) {
    nextFrame_.push_back({MakeWaiter(slot, frame), time_.FrameCount()});
}

void RoutineScheduler::ParkScaledSeconds(std::uint32_t slot, std::coroutine_handle<> frame,
                                         float seconds) {
    // The deadline is absolute: 1.5 seconds begun at 12.0 ends in the first pass at 13.5 or later.
    // Zero seconds still waits for a pass.
    scaled_.push_back({MakeWaiter(slot, frame), time_.ScaledTime() + seconds});
}

void RoutineScheduler::ParkRealSeconds(std::uint32_t slot, std::coroutine_handle<> frame,
                                       float seconds) {
    real_.push_back({MakeWaiter(slot, frame), time_.RealTime() + seconds});
}

void RoutineScheduler::ParkCondition(std::uint32_t slot, std::coroutine_handle<> frame,
                                     const std::function<bool()>* condition) {
    // Only the pointer is kept, so the function must live as long as the wait. Pass calls Usable
    // before it is followed, so a dropped routine's condition is not touched.
    conditions_.push_back({MakeWaiter(slot, frame), condition});
}

void RoutineScheduler::ParkEndOfFrame(std::uint32_t slot, std::coroutine_handle<> frame) {
    endOfFrame_.push_back({MakeWaiter(slot, frame)});
}

void RoutineScheduler::ParkAsync(std::uint32_t slot, std::coroutine_handle<> frame,
                                 const std::atomic<bool>* ready) {
    async_.push_back({MakeWaiter(slot, frame), ready});
}

void RoutineScheduler::ReportFailure(std::exception_ptr error) noexcept {
    try {
        // Rethrowing is the way to get at the exception's type; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine ended by an exception of unknown type");
    }
}

bool RoutineScheduler::Usable(const Waiter& waiter) {
    const Task& task = tasks_[waiter.slot];
    if (task.generation != waiter.generation || task.stopRequested) return false;
    // A parked routine whose owner died is noticed when its wait comes up, and is counted until
    // then.
    if (task.ownerLife && !task.ownerLife->alive) {
        Drop(waiter.slot);
        return false;
    }
    return true;
}

void RoutineScheduler::Resume(std::uint32_t slot, std::coroutine_handle<> frame) {
    tasks_[slot].running = true;
    frame.resume();
    Settle(slot);
}

void RoutineScheduler::Settle(std::uint32_t slot) {
    // Looked up again: the code that ran may have started routines and grown the table.
    Task& task = tasks_[slot];
    task.running = false;
    if (task.finished || task.stopRequested) Drop(slot);
}

void RoutineScheduler::StopSlot(std::uint32_t slot) {
    Task& task = tasks_[slot];
    if (task.running) {
        task.stopRequested = true;
        // Counted out now, so Count agrees with IsRunning at once; Drop sees `stopRequested` and
        // does not subtract again.
        --count_;
        return;
    }
    Drop(slot);
}

void RoutineScheduler::Drop(std::uint32_t slot) {
    Task& task = tasks_[slot];
    if (!task.stopRequested) --count_;
    const Routine frames = std::move(task.routine);
    task.ownerLife.reset();
    task.owner = nullptr;
    task.running = false;
    task.finished = false;
    task.stopRequested = false;
    // The new generation makes old handles and waits stale. It wraps from 0xffffffff to 1,
    // skipping 0.
    if (++task.generation == 0) task.generation = 1;
    freeSlots_.push_back(slot);
    // `frames` goes last, with the slot already free: its locals' destructors may start or stop
    // routines.
}

bool RoutineScheduler::EvaluateCondition(const ConditionWait& wait) {
    const std::uint32_t slot = wait.waiter.slot;
    // Marked running so that a condition stopping its own routine does not destroy the
    // condition while it executes.
    tasks_[slot].running = true;
    bool satisfied = false;
    try {
        satisfied = (*wait.condition)();
    } catch (...) {
        ReportFailure(std::current_exception());
        // Settle then drops the task, so Pass finds the waiter unusable and does not resume it.
        tasks_[slot].finished = true;
    }
    Settle(slot);
    return satisfied;
}

}  // namespace engine
