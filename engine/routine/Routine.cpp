/*
 * Links coroutine frames to the scheduler task that runs them. Awaiting a child hands it the
 * parent's scheduler and slot, so a wait at any nesting depth parks the innermost frame under the
 * root's task. When a body ends, control passes to the awaiting parent or, at the root or after an
 * exception, the task is marked finished.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Rethrows to recover the exception's type; with none in flight, `throw;` would terminate the
// program.
void Routine::LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine ended by an exception of unknown type");
    }
}

Routine::Handle Routine::Awaiter::await_suspend(Handle parent) const noexcept {
    promise_type& child = child_.promise();
    const promise_type& outer = parent.promise();
    child.scheduler_ = outer.scheduler_;
    child.slot_ = outer.slot_;
    child.parent_ = parent;
    // Returning the handle transfers control straight into the child, without a nested resume()
    // call on the stack.
    return child_;
}

void Routine::promise_type::unhandled_exception() noexcept {
    LogCurrentException();
    failed_ = true;
}

std::coroutine_handle<> Routine::promise_type::Finish() noexcept {
    // A failed child skips its parent, so the whole chain stays suspended until Settle drops the
    // task and destroys its frames.
    if (parent_ && !failed_) return parent_;
    scheduler_->MarkFinished(slot_);
    return std::noop_coroutine();
}

void Routine::promise_type::WaitNextFrame(std::coroutine_handle<> frame) {
    scheduler_->ParkNextFrame(slot_, frame);
}

void Routine::promise_type::WaitScaledSeconds(std::coroutine_handle<> frame, float seconds) {
    scheduler_->ParkScaledSeconds(slot_, frame, seconds);
}

void Routine::promise_type::WaitRealSeconds(std::coroutine_handle<> frame, float seconds) {
    scheduler_->ParkRealSeconds(slot_, frame, seconds);
}

void Routine::promise_type::WaitCondition(std::coroutine_handle<> frame,
                                          const std::function<bool()>* condition) {
    scheduler_->ParkCondition(slot_, frame, condition);
}

void Routine::promise_type::WaitEndOfFrame(std::coroutine_handle<> frame) {
    scheduler_->ParkEndOfFrame(slot_, frame);
}

void Routine::promise_type::WaitAsync(std::coroutine_handle<> frame,
                                      const std::atomic<bool>* ready) {
    scheduler_->ParkAsync(slot_, frame, ready);
}

}  // namespace engine
