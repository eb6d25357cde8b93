// Component lifecycle switches, named operations, delayed calls and routine ownership.
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace platform {
namespace {
// Holds a component's switches, operations and routines, and leaves timing to the Engine. Delayed
// calls are stored there with this component as owner, and one without a callback comes back
// through CallOperation when due. Routine states are owned here while the engine keeps bare
// pointers to them. Stopping a running routine only flags it, and Engine::ResumeRoutine releases
// it once it gives control back.
uint64_t nextRoutineId = 0;
}

Component::~Component() = default;

Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
    return object_ && !destroyed_ && enabled_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so on an inactive object the setting changes without callbacks.
    if (!object_ || destroyed_ || !object_->ActiveInHierarchy()) return;
    // OnEnable runs now, but Start waits for the engine's start pass; QueueStart ignores a
    // component already queued or started.
    if (enabled) GetEngine().QueueStart(this);
    if (enabled && !enabledCalled_) {
        // Set before the callback, so a SetEnabled made inside it sees the new state and the calls
        // stay paired.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::DefineOperation(std::string name, std::function<void()> operation) {
    operations_[std::move(name)] = std::move(operation);
}

bool Component::HasOperation(std::string_view name) const {
    return operations_.find(name) != operations_.end();
}

bool Component::CallOperation(std::string_view name) {
    auto it = operations_.find(name);
    if (it == operations_.end()) return false;
    auto operation = it->second;  // the operation may redefine itself while it runs
    operation();
    return true;
}

void Component::Invoke(const std::string& name, double seconds) {
    // Repeat 0 makes this a single call, and with no callback the name is looked up only when due,
    // so the operation may be defined later.
    GetEngine().ScheduleCall(this, name, seconds, 0, false, nullptr);
}
void Component::Invoke(const std::string& name, double seconds, std::function<void()> call) {
    GetEngine().ScheduleCall(this, name, seconds, 0, false, std::move(call));
}
void Component::InvokeRealtime(const std::string& name, double seconds) {
    GetEngine().ScheduleCall(this, name, seconds, 0, true, nullptr);
}
void Component::InvokeRealtime(const std::string& name, double seconds, std::function<void()> call) {
    GetEngine().ScheduleCall(this, name, seconds, 0, true, std::move(call));
}
void Component::InvokeRepeating(const std::string& name, double delay, double rate) {
    // With delay 1 and rate 2 the calls fall due 1, 3 and 5 seconds from now; a rate of 0 or less
    // gives one call.
    GetEngine().ScheduleCall(this, name, delay, rate, false, nullptr);
}
void Component::CancelInvoke(std::string_view name) {
    GetEngine().CancelCalls(this, name);
}
void Component::CancelInvoke() {
    GetEngine().CancelCalls(this, std::nullopt);
}
bool Component::IsInvoking(std::string_view name) const {
    return GetEngine().HasCall(this, name);
}
bool Component::IsInvoking() const {
    return GetEngine().HasCall(this, std::nullopt);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_ || destroyed_ || !object_->ActiveInHierarchy()) {
        Log::Warning("Routine not started: the object '" + (object_ ? object_->Name() : std::string()) +
                     "' is inactive");
        return {};
    }
    auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_unique<RoutineState>();
    state->top = handle;
    state->current = handle;
    state->owner = this;
    state->id = ++nextRoutineId;
    handle.promise().state = state.get();
    RoutineState* raw = state.get();
    // Copied now because the first run may finish the routine, and ResumeRoutine then frees the
    // state behind `raw`.
    uint64_t id = raw->id;
    // Listed before the first resume, so the release that follows a routine finishing at once can
    // find it.
    routines_.push_back(std::move(state));
    GetEngine().RegisterRoutine(raw);
    GetEngine().ResumeRoutine(raw);
    return {id};
}

void Component::ReleaseRoutine(RoutineState* state) {
    // A coroutine must not be destroyed while it executes; ResumeRoutine calls here again with
    // `running` cleared.
    if (state->running) {
        state->killRequested = true;
        return;
    }
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r.get() == state; });
    if (it == routines_.end()) return;
    auto owned = std::move(*it);  // destroyed after the list is consistent again
    routines_.erase(it);
}

void Component::StopRoutine(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r->id == handle.id) {
            ReleaseRoutine(r.get());
            // Leaves at once, since the release may have erased the entry this loop stands on.
            return;
        }
}

void Component::StopAllRoutines() {
    // In place, so stopping costs no list: a routine running now is asked to stop; each other one leaves
    // the list before it is destroyed, so the list is consistent while its destruction runs.
    const size_t listed = routines_.size();
    size_t i = 0;
    // `i` moves only past running routines, because an erase brings the next one to the same
    // index. From A, running B and C: A goes, B is flagged at 0, C goes from 1. `seen` keeps
    // routines added meanwhile from prolonging the walk.
    for (size_t seen = 0; seen < listed && i < routines_.size(); ++seen) {
        if (routines_[i]->running) {
            routines_[i++]->killRequested = true;
            continue;
        }
        std::unique_ptr<RoutineState> ended = std::move(routines_[i]);
        routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
        ended.reset();
    }
}

bool Component::IsRunning(RoutineHandle handle) const {
    // A flagged routine counts as stopped although its state is still listed.
    for (auto& r : routines_)
        if (r->id == handle.id && !r->finished && !r->killRequested) return true;
    return false;
}

size_t Component::RoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_) n += (!r->finished && !r->killRequested) ? 1 : 0;
    return n;
}

}  // namespace platform
