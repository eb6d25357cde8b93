// Headless harness for scene tests: a stepped engine, the captured log, scenes built by name and objects
// found by path. Fakes for the network live beside it.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace platform::testing {

class TestHarness {
public:
    TestHarness();
    ~TestHarness();

    Engine& GetEngine() { return engine_; }
    SceneManager& Scenes() { return engine_.Scenes(); }
    LogCapture& Log() { return log_; }

    // Registers (if a builder is given) and loads a scene at once.
    bool Load(const std::string& name);
    void Register(const std::string& name, SceneManager::Builder builder) {
        engine_.Scenes().Register(name, std::move(builder));
    }
    // Whole frames of 1/fps until `seconds` have passed.
    void RunFor(double seconds, double fps = 60) { engine_.RunFor(seconds, fps); }
    void Step(double dt = 1.0 / 60) { engine_.Step(dt); }
    // Steps frames until the predicate holds or `maxSeconds` of game time have passed; returns whether it
    // held.
    template <class Pred>
    bool RunUntil(Pred pred, double maxSeconds, double fps = 60) {
        long frames = static_cast<long>(maxSeconds * fps);
        for (long i = 0; i < frames; ++i) {
            if (pred()) return true;
            engine_.Step(1.0 / fps);
        }
        return pred();
    }

    // "Root/Child/Grandchild" in the active scene, then in the persistent one.
    Object* Find(std::string_view path) const;
    template <class T>
    T* FindComponent(std::string_view path) const {
        Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string ActiveScene() const { return const_cast<Engine&>(engine_).Scenes().ActiveSceneName(); }

private:
    LogCapture log_;
    Engine engine_;
};

}  // namespace platform::testing
