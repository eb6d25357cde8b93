// Stepped engine and log capture for tests.
#include "platform/testing/TestHarness.h"

namespace platform::testing {

// Builds a test engine whose clock is stepped by the caller, and passes scene loading and lookups
// on to its scenes.
TestHarness::TestHarness() : engine_(FrameClock::Mode::Stepped) {}

TestHarness::~TestHarness() = default;

bool TestHarness::Load(const std::string& name) {
    return engine_.Scenes().LoadSceneNow(name);
}

Object* TestHarness::Find(std::string_view path) const {
    auto& scenes = const_cast<Engine&>(engine_).Scenes();
    // With the same path in both, the active scene's object wins.
    if (auto* scene = scenes.ActiveScene())
        if (auto* o = scene->Find(path)) return o;
    return scenes.Persistent().Find(path);
}

}  // namespace platform::testing
