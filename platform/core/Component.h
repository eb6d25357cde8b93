// Behaviour attached to an Object: the lifecycle calls, delayed calls by name and routines.
// Named operations stand in for calling a method by its name (delayed calls, frame-animation end events).
// A component dies with its object; its routines and delayed calls die with it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class Object;
class Engine;
class CloneMap;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *object_; }
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Named operations: what Invoke(name, ...) and Object::SendMessage(name) call.
    void DefineOperation(std::string name, std::function<void()> operation);
    bool HasOperation(std::string_view name) const;
    bool CallOperation(std::string_view name);

    // Delayed calls by name on game time (or real time); scheduling a name again adds a second call, as the
    // engines these games were made for do, so callers cancel by name first.
    void Invoke(const std::string& name, double seconds);
    void Invoke(const std::string& name, double seconds, std::function<void()> call);
    void InvokeRealtime(const std::string& name, double seconds);
    void InvokeRealtime(const std::string& name, double seconds, std::function<void()> call);
    void InvokeRepeating(const std::string& name, double delay, double rate);
    // A view, so naming the call with a literal copies nothing.
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Routines run up to their first wait now; the engine resumes them each frame.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    size_t RoutineCount() const;

    // Copies made by Object::Instantiate; components that cannot be copied return null.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a copy, a component points its references into the copied tree.
    virtual void OnCloned(const CloneMap&) {}

protected:
    Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override Update is dropped from the frame's update walk after its first one.
    virtual void Update() { updates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class Engine;
    friend struct RoutineState;

    void ReleaseRoutine(RoutineState* state);

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has been called without a matching OnDisable
    bool destroyed_ = false;
    bool queuedStart_ = false;  // in the engine's list of components to start
    bool updates_ = true;
    std::map<std::string, std::function<void()>, std::less<>> operations_;
    size_t registryIndex_ = 0;
    size_t updateIndex_ = SIZE_MAX;
    std::vector<std::unique_ptr<RoutineState>> routines_;
};

// Copy support for a component type: `class Foo : public Cloneable<Foo> { ... }`.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;
};

}  // namespace platform
