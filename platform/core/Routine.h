// Frame-stepped routines as C++20 coroutines. A Routine is move-only and lazy: it runs when a component
// starts it, up to its first wait, and is then resumed by the engine once its wait is over. The owning
// component holds the frame; destroying the owner (or stopping the routine) destroys the frame, so RAII
// guards in it run and cancel whatever it waited on. A routine may co_await another Routine; an exception
// ends the routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class Component;
class Engine;

enum class WaitKind { None, GameTime, RealTime, NextFrame, Predicate };

// Scheduling record of one started routine; owned by its component, visited by the engine each frame.
struct RoutineState {
    std::coroutine_handle<> top;      // owns the outermost frame
    std::coroutine_handle<> current;  // the innermost frame to resume
    WaitKind wait = WaitKind::None;
    double due = 0;
    uint64_t suspendedFrame = 0;
    std::function<bool()> predicate;
    bool finished = false;
    bool running = false;
    bool killRequested = false;
    uint64_t id = 0;
    Component* owner = nullptr;

    ~RoutineState();
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the caller; the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    std::function<bool()> predicate;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame at least `seconds` of game time later (never in the frame it started waiting).
inline detail::WaitAwaiter Wait(double seconds) {
    return {WaitKind::GameTime, seconds, {}};
}
// Same on real time since start-up.
inline detail::WaitAwaiter WaitRealtime(double seconds) {
    return {WaitKind::RealTime, seconds, {}};
}
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
// Resumes in the first later frame in which the predicate holds; checked once per frame.
inline detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {WaitKind::Predicate, 0, std::move(predicate)};
}

// Identifies a started routine so it can be stopped; safe to keep after the routine ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace platform
