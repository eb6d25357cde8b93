// One frame, in order, and the schedules behind delayed calls, routines, starts and destroys.
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
namespace {
Engine* currentEngine = nullptr;
// Sums of frame deltas drift by a few ulps; a wait of exactly N frames must still end on the Nth.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Engine::Engine(FrameClock::Mode mode) : clock_(FrameClock::Main()), scenes_(*this) {
    clock_.Reset(mode);
    currentEngine = this;
}

Engine::~Engine() {
    scenes_.UnloadAll();
    ownedSystems_.clear();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() {
    return currentEngine;
}

void Engine::Step(double dt) {
    double delta = clock_.BeginFrame(dt);
    ++frame_;
    // 1. Input first, so a touch made before this frame is seen by this frame's updates.
    RunSystems(Phase::Input, delta);
    // 2. Finished transfers and socket events are handed over before updates, so an answer is acted on in
    //    the frame it arrives.
    RunSystems(Phase::Network, delta);
    // 3. Everything created last frame starts before anything updates, so Start may rely on its peers' Awake.
    StartNewComponents();
    UpdateComponents();
    // 4. Delayed calls after updates: a call scheduled in Update with no delay waits for the next frame.
    RunDueCalls();
    // 5. Routines after delayed calls, in the order they were started.
    ResumeRoutines();
    // 6. Tweens last among the logic, so they see the values every earlier phase set this frame.
    RunSystems(Phase::Tweens, delta);
    // 7. Destroys, then a scene load: nothing is freed while a phase above is still walking it.
    ApplyDestroys();
    scenes_.ApplyPendingLoad();
    // 8. Draw what the frame ended with.
    RunSystems(Phase::Draw, delta);
}

void Engine::RunFor(double seconds, double fps) {
    long frames = std::lround(seconds * fps);
    for (long i = 0; i < frames; ++i) Step(1.0 / fps);
}

void Engine::AddSystem(Phase phase, FrameSystem* system) {
    systems_.push_back({phase, system});
}

void Engine::RemoveSystem(FrameSystem* system) {
    std::erase_if(systems_, [&](auto& entry) { return entry.second == system; });
}

void Engine::RunSystems(Phase phase, double dt) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].first == phase) systems_[i].second->StepFrame(*this, dt);
}

void Engine::RaisePause(bool paused) {
    size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

// --- components ---

void Engine::RegisterComponent(Component* component) {
    component->registryIndex_ = components_.size();
    components_.push_back(component);
    QueueStart(component);
}

void Engine::QueueStart(Component* component) {
    if (component->queuedStart_ || component->started_ || component->destroyed_) return;
    component->queuedStart_ = true;
    pendingStart_.push_back(component);
}

void Engine::UnregisterComponent(Component* component) {
    size_t i = component->registryIndex_;
    if (i < components_.size() && components_[i] == component) {
        components_[i] = nullptr;
        ++deadComponents_;
    }
    size_t u = component->updateIndex_;
    if (u < updaters_.size() && updaters_[u] == component) {
        updaters_[u] = nullptr;
        ++deadUpdaters_;
    }
    if (component->queuedStart_) {
        for (auto& p : pendingStart_)
            if (p == component) p = nullptr;
        for (auto& p : pendingStartSwap_)
            if (p == component) p = nullptr;
    }
    CancelCalls(component, std::nullopt);
}

void Engine::StartNewComponents() {
    pendingStartSwap_.clear();
    std::swap(pendingStart_, pendingStartSwap_);
    // Components shown again join the list late; they still start in the order they were made.
    std::erase(pendingStartSwap_, nullptr);
    std::sort(pendingStartSwap_.begin(), pendingStartSwap_.end(),
              [](Component* a, Component* b) { return a->registryIndex_ < b->registryIndex_; });
    for (size_t i = 0; i < pendingStartSwap_.size(); ++i) {
        Component* c = pendingStartSwap_[i];
        if (!c) continue;
        c->queuedStart_ = false;
        // A hidden or disabled component waits off the list until Object::SetActive or SetEnabled queues it.
        if (c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        AddUpdater(c);  // before Start, which may destroy it
        c->Start();
    }
    pendingStartSwap_.clear();
}

void Engine::AddUpdater(Component* component) {
    if (!updaters_.empty() && updaters_.back() &&
        updaters_.back()->registryIndex_ > component->registryIndex_)
        updatersUnsorted_ = true;
    component->updateIndex_ = updaters_.size();
    updaters_.push_back(component);
}

void Engine::UpdateComponents() {
    if (updatersUnsorted_) {  // one started late (it was hidden): updates still go in creation order
        std::erase(updaters_, nullptr);
        std::stable_sort(updaters_.begin(), updaters_.end(),
                         [](Component* a, Component* b) { return a->registryIndex_ < b->registryIndex_; });
        for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateIndex_ = i;
        deadUpdaters_ = 0;
        updatersUnsorted_ = false;
    }
    size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
        c->Update();
        if (updaters_[i] == c && !c->updates_) {  // an Update may destroy its own component
            updaters_[i] = nullptr;
            ++deadUpdaters_;
        }
    }
    if (deadUpdaters_ > updaters_.size() / 4) {
        std::erase(updaters_, nullptr);
        for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateIndex_ = i;
        deadUpdaters_ = 0;
    }
    if (deadComponents_ > components_.size() / 4) {
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
        deadComponents_ = 0;
    }
}

// --- delayed calls ---

void Engine::ScheduleCall(Component* owner, const std::string& name, double delay, double repeat,
                          bool realtime, std::function<void()> call) {
    double now = realtime ? clock_.RealtimeSinceStartup() : clock_.Time();
    calls_.push_back({owner, Ref<Component>(owner), name, now + std::max(0.0, delay), repeat, realtime,
                      ++callSeq_, std::move(call), true, frame_});
}

void Engine::CancelCalls(const Component* owner, std::optional<std::string_view> name) {
    for (auto& c : calls_)
        if (c.live && c.owner == owner && (!name || c.name == *name)) {
            c.live = false;
            callsDirty_ = true;
        }
}

bool Engine::HasCall(const Component* owner, std::optional<std::string_view> name) const {
    for (auto& c : calls_)
        if (c.live && c.owner == owner && (!name || c.name == *name)) return true;
    return false;
}

size_t Engine::PendingCallCount() const {
    return std::count_if(calls_.begin(), calls_.end(), [](auto& c) { return c.live; });
}

void Engine::RunDueCalls() {
    const uint64_t seqLimit = callSeq_;  // calls scheduled by a call run from the next frame on
    while (true) {
        size_t best = calls_.size();
        for (size_t i = 0; i < calls_.size(); ++i) {
            const auto& c = calls_[i];
            if (!c.live || c.seq > seqLimit || c.lastRunFrame == frame_) continue;
            double now = c.realtime ? clock_.RealtimeSinceStartup() : clock_.Time();
            if (c.due > now + kTimeEpsilon) continue;
            if (best == calls_.size() || c.due < calls_[best].due ||
                (c.due == calls_[best].due && c.seq < calls_[best].seq))
                best = i;
        }
        if (best == calls_.size()) break;
        auto& entry = calls_[best];
        Component* owner = entry.alive.Get();
        std::function<void()> call;
        std::string name;
        if (entry.repeat > 0) {
            entry.due += entry.repeat;
            entry.lastRunFrame = frame_;
            call = entry.call;
            if (!call) name = entry.name;
        } else {
            entry.live = false;
            callsDirty_ = true;
            call = std::move(entry.call);
            if (!call) name = std::move(entry.name);
        }
        if (!owner || owner->destroyed_) continue;
        if (call) {
            call();
        } else if (!owner->CallOperation(name)) {
            Log::Error("Delayed call '" + name + "' has no operation of that name");
        }
    }
    if (callsDirty_) {
        std::erase_if(calls_, [](auto& c) { return !c.live; });
        callsDirty_ = false;
    }
}

// --- routines ---

void Engine::RegisterRoutine(RoutineState* state) {
    routines_.push_back(state);
}

void Engine::UnregisterRoutine(RoutineState* state) {
    for (auto& r : routines_)
        if (r == state) {
            r = nullptr;
            routinesDirty_ = true;
        }
}

void Engine::ResumeRoutine(RoutineState* state) {
    Component* owner = state->owner;
    state->running = true;
    state->wait = WaitKind::None;
    runningRoutines_.push_back(state);
    state->current.resume();
    runningRoutines_.pop_back();
    state->running = false;
    if (state->finished || state->killRequested) owner->ReleaseRoutine(state);
}

bool Engine::InRoutineOf(const Object* object) const {
    for (auto* r : runningRoutines_) {
        const Object& o = r->owner->GetObject();
        if (&o == object || o.IsChildOf(object)) return true;
    }
    return false;
}

void Engine::ResumeRoutines() {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* r = routines_[i];
        if (!r || r->running || r->finished || r->suspendedFrame == frame_) continue;
        bool ready = false;
        switch (r->wait) {
            case WaitKind::None:
                ready = false;
                break;
            case WaitKind::GameTime:
                ready = clock_.Time() + kTimeEpsilon >= r->due;
                break;
            case WaitKind::RealTime:
                ready = clock_.RealtimeSinceStartup() + kTimeEpsilon >= r->due;
                break;
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Predicate:
                ready = !r->predicate || r->predicate();
                break;
        }
        if (ready) ResumeRoutine(r);
    }
    if (routinesDirty_) {
        std::erase(routines_, nullptr);
        routinesDirty_ = false;
    }
}

// --- destroys ---

void Engine::Destroy(Object* object) {
    if (object) destroyQueue_.push_back(object->GetRef());
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || object->destroying_) return;
    if (InRoutineOf(object)) {
        Destroy(object);
        return;
    }
    object->RunDestroyCallbacks();
    auto owned = object->DetachFromParent();
    owned.reset();
}

void Engine::ApplyDestroys() {
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i].Get();
        if (o && !o->destroying_) DestroyImmediate(o);
    }
    destroyQueue_.clear();
}

}  // namespace platform
