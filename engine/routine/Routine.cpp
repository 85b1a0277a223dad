/*
 * Connects coroutine frames to the host that resumes them. Awaiting a child copies the host and
 * slot down the chain, so whichever frame suspends parks itself under the chain's one task. When a
 * body ends, control passes to its parent or the task is marked finished.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/routine/RoutineHost.h"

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

Routine::Handle Routine::Awaiter::await_suspend(Handle parent) const noexcept {
    promise_type& child = child_.promise();
    const promise_type& outer = parent.promise();
    // Set before the child runs, since its own waits and its ending go through host_ and slot_.
    // Returning the child's handle then starts it directly.
    child.host_ = outer.host_;
    child.slot_ = outer.slot_;
    child.parent_ = parent;
    return child_;
}

void Routine::promise_type::unhandled_exception() noexcept {
    host_->ReportFailure(std::current_exception());
    // Finish() reads this at the final suspend, which follows this call.
    failed_ = true;
}

std::coroutine_handle<> Routine::promise_type::Finish() noexcept {
    // If A awaits B and B throws, A stays suspended and their shared slot is marked finished; the
    // no-op handle returns control to whoever resumed the chain.
    if (parent_ && !failed_) return parent_;
    host_->MarkFinished(slot_);
    return std::noop_coroutine();
}

void Routine::promise_type::WaitNextFrame(std::coroutine_handle<> frame) {
    host_->ParkNextFrame(slot_, frame);
}

void Routine::promise_type::WaitScaledSeconds(std::coroutine_handle<> frame, float seconds) {
    host_->ParkScaledSeconds(slot_, frame, seconds);
}

void Routine::promise_type::WaitRealSeconds(std::coroutine_handle<> frame, float seconds) {
    host_->ParkRealSeconds(slot_, frame, seconds);
}

void Routine::promise_type::WaitCondition(std::coroutine_handle<> frame,
                                          const std::function<bool()>* condition) {
    host_->ParkCondition(slot_, frame, condition);
}

void Routine::promise_type::WaitEndOfFrame(std::coroutine_handle<> frame) {
    host_->ParkEndOfFrame(slot_, frame);
}

void Routine::promise_type::WaitAsync(std::coroutine_handle<> frame,
                                      const std::atomic<bool>* ready) {
    host_->ParkAsync(slot_, frame, ready);
}

}  // namespace engine
