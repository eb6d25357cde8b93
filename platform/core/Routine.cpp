// Coroutine plumbing: nested routines hand control back to their caller, and the outermost one reports its
// end (or the exception that ended it) to its scheduling record.
#include "platform/core/Routine.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

// Drives nested coroutines through one RoutineState, whose current handle names the frame to
// resume next. Awaiting a Routine hands the state to the child and moves current to it; the
// child's end moves it back to the parent. A wait stores its condition in the state for the
// engine. Destroying the state unregisters it, then destroys the outermost frame, and with it the
// nested Routine objects and frames that live there.
RoutineState::~RoutineState() {
    if (owner) owner->GetEngine().UnregisterRoutine(this);
    if (top) top.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.parent) {
        if (promise.state) promise.state->current = promise.parent;
        return promise.parent;
    }
    // Only the outermost routine logs. A nested one has returned above, and its error is rethrown
    // in the parent by await_resume.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine ended by an exception: ") + e.what());
        } catch (...) {
            Log::Error("Routine ended by an unknown exception");
        }
    }
    if (promise.state) promise.state->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.parent = parent;
    if (child.state) child.state->current = handle_;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace detail {

bool WaitAwaiter::await_ready() const noexcept {
    return false;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* state = h.promise().state;
    state->current = h;
    state->wait = kind;
    Engine& engine = state->owner->GetEngine();
    state->suspendedFrame = engine.FrameCount();
    // The due time is absolute: Wait(0.5) begun at game time 10 stores 10.5.
    if (kind == WaitKind::GameTime) state->due = engine.Clock().Time() + seconds;
    if (kind == WaitKind::RealTime) state->due = engine.Clock().RealtimeSinceStartup() + seconds;
    state->predicate = std::move(predicate);
}

}  // namespace detail
}  // namespace platform
