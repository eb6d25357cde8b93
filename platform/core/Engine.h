// The frame loop. Engine::Step runs one frame in a fixed order of phases; the comments in Step say why each
// phase comes where it does. The engine also keeps the schedules that cut across components: components that
// have not started, components to update, delayed calls, started routines and deferred destroys.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FrameClock.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"

namespace platform {

class Component;
class Object;
struct RoutineState;

enum class Phase { Input, Network, Tweens, Draw };

// A per-frame service plugged into a phase (input, network polling, tweens, drawing).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void StepFrame(Engine& engine, double dt) = 0;
};

class Engine {
public:
    explicit Engine(FrameClock::Mode mode = FrameClock::Mode::Stepped);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running; there is one at a time.
    static Engine* Current();

    FrameClock& Clock() { return clock_; }
    SceneManager& Scenes() { return scenes_; }
    uint64_t FrameCount() const { return frame_; }

    // Runs one frame. In stepped mode dt is the frame's length; in real mode it is measured.
    void Step(double dt = 0);
    // Steps whole frames of 1/fps until `seconds` have passed.
    void RunFor(double seconds, double fps = 60);

    void AddSystem(Phase phase, FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    // The engine's own instance of a system type, made and plugged into its phase on first use.
    template <class T>
    T& System(Phase phase) {
        auto& slot = ownedSystems_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>();
            AddSystem(phase, slot.get());
        }
        return static_cast<T&>(*slot);
    }

    // Raises OnApplicationPause on every component (minimise and restore, or a test).
    void RaisePause(bool paused);

    void Destroy(Object* object);
    // Destroys now, for callers that need the object gone at once. Inside a running routine of the object
    // it falls back to the end of the frame, so the routine's own frame is never freed under it.
    void DestroyImmediate(Object* object);

    bool InRoutineOf(const Object* object) const;

    // Schedules, used by Component.
    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    // A component that could not start while hidden or disabled is queued again when it is shown or enabled.
    void QueueStart(Component* component);
    void ScheduleCall(Component* owner, const std::string& name, double delay, double repeat, bool realtime,
                      std::function<void()> call);
    // Every call of `owner`, or only those named `name`.
    void CancelCalls(const Component* owner, std::optional<std::string_view> name);
    bool HasCall(const Component* owner, std::optional<std::string_view> name) const;
    void RegisterRoutine(RoutineState* state);
    void UnregisterRoutine(RoutineState* state);
    void ResumeRoutine(RoutineState* state);
    size_t PendingCallCount() const;

private:
    struct DelayedCall {
        Component* owner;
        Ref<Component> alive;
        std::string name;
        double due;
        double repeat;
        bool realtime;
        uint64_t seq;
        std::function<void()> call;
        bool live;
        uint64_t lastRunFrame;
    };

    void StartNewComponents();
    void AddUpdater(Component* component);
    void UpdateComponents();
    void RunDueCalls();
    void ResumeRoutines();
    void ApplyDestroys();
    void RunSystems(Phase phase, double dt);

    FrameClock& clock_;
    SceneManager scenes_;
    uint64_t frame_ = 0;
    std::vector<std::pair<Phase, FrameSystem*>> systems_;
    std::unordered_map<std::type_index, std::unique_ptr<FrameSystem>> ownedSystems_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingStartSwap_;
    std::vector<Component*> components_;  // every live component, in creation order
    size_t deadComponents_ = 0;
    std::vector<Component*> updaters_;  // started components whose Update does something, in creation order
    size_t deadUpdaters_ = 0;
    bool updatersUnsorted_ = false;
    std::vector<DelayedCall> calls_;
    uint64_t callSeq_ = 0;
    bool callsDirty_ = false;
    std::vector<RoutineState*> routines_;
    bool routinesDirty_ = false;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<RoutineState*> runningRoutines_;
};

}  // namespace platform
