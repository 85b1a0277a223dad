#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class RoutineHost;
class RoutineScheduler;

// Timed game behaviour written as a C++20 coroutine (a function returning Routine that uses
// co_await). A Routine does nothing until it is given to RoutineScheduler::Start or awaited by
// another routine; it owns its coroutine frame, so dropping it destroys the frame wherever it is
// suspended. Move-only.
//
// Awaiting a Routine nests it: the child runs at once until its first suspension and the parent
// resumes as soon as the child ends, in the same pass. An exception escaping a body is logged as
// an error and ends the whole chain it belongs to: the routines awaiting it never resume, since
// their code after the co_await relies on the child having finished its work.
//
// Build a value that has a destructor (Ref, shared_ptr, std::string, std::function, a Routine)
// into a named local before the co_await statement when it is made by ?:, is a braced plain
// record, or is a lambda holding such a value by copy:
//     const Ref<Image> image = fadeIn ? canvas->fadeImg : Ref<Image>();
//     co_await Fade(image, duration);
// not `co_await Fade(fadeIn ? canvas->fadeImg : Ref<Image>(), duration)`; likewise
// `Routine next = fast ? Dash() : Walk(); co_await std::move(next);`. GCC 12 destroys such a
// temporary of the awaiting statement twice (and builds both arms of the ?:), so a Ref drops its
// liveness record while other references still share it and the heap is corrupted when the object
// goes. Function results, braced values of types with constructors, named values, ?: between two
// named values of one type and lambdas capturing `this` or by reference are built and destroyed
// once. tests/engine/routine/AwaitTemporariesTest.cpp holds the forms.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default or moved-from Routine.
    explicit operator bool() const { return static_cast<bool>(handle_); }

    class Awaiter {
    public:
        explicit Awaiter(Handle child) : child_(child) {}
        [[nodiscard]] bool await_ready() const noexcept { return !child_ || child_.done(); }
        Handle await_suspend(Handle parent) const noexcept;
        void await_resume() const noexcept {}

    private:
        Handle child_;
    };
    // Only a temporary or std::move'd Routine can be awaited: the parent's frame keeps it alive
    // (and with it the child's frame) until the child ends.
    Awaiter operator co_await() && noexcept { return Awaiter(handle_); }

    class promise_type {
    public:
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle self) noexcept {
                    return self.promise().Finish();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        // Called by the awaitables as `frame` suspends: hand the frame to the scheduler's list
        // for that kind of wait.
        void WaitNextFrame(std::coroutine_handle<> frame);
        void WaitScaledSeconds(std::coroutine_handle<> frame, float seconds);
        void WaitRealSeconds(std::coroutine_handle<> frame, float seconds);
        // `condition` lives in the awaiting frame and is called once per pass.
        void WaitCondition(std::coroutine_handle<> frame, const std::function<bool()>* condition);
        void WaitEndOfFrame(std::coroutine_handle<> frame);
        // `ready` turns true (release) from any thread; it lives as long as the awaiting frame.
        void WaitAsync(std::coroutine_handle<> frame, const std::atomic<bool>* ready);

    private:
        friend class Routine;
        friend class RoutineScheduler;

        // Where control goes when this body ends: the awaiting parent, or back to the scheduler.
        std::coroutine_handle<> Finish() noexcept;

        RoutineHost* host_ = nullptr;
        std::uint32_t slot_ = 0;  // the scheduler's task this frame runs for
        Handle parent_;           // the routine awaiting this one, if nested
        bool failed_ = false;     // an exception escaped the body
    };

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
