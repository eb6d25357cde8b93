// Routines on the stepped clock: waits, ownership, killing and exceptions.
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

using namespace platform;
using platform::testing::TestHarness;

namespace {

class Host : public Component {};

// Sets the flag when the coroutine frame holding it is destroyed, whether the routine finishes or
// is dropped at a wait. The flag must outlive that frame.
struct Guard {
    bool* ran;
    ~Guard() { *ran = true; }
};

// Gives each test a fresh scene with one object and one component to own routines. The scene must
// be registered before it is loaded, and obj and host are plain pointers that go stale once a test
// destroys the object.
class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Register("S", [](Scene&) {});
        h.Load("S");
        obj = h.Scenes().ActiveScene()->CreateObject("host");
        host = obj->AddComponent<Host>();
    }
    TestHarness h;
    Object* obj = nullptr;
    Host* host = nullptr;
};

// Takes references, and a coroutine frame stores only the reference, so both arguments must live
// until the routine has ended.
Routine Ticker(std::vector<double>& stamps, Engine& e) {
    stamps.push_back(e.Clock().Time());
    co_await Wait(1.0);
    stamps.push_back(e.Clock().Time());
    co_await NextFrame();
    stamps.push_back(e.Clock().Time());
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesWhenTheWaitIsOver) {
    std::vector<double> stamps;
    host->StartRoutine(Ticker(stamps, h.GetEngine()));
    ASSERT_EQ(stamps.size(), 1u);
    // 59/60 s leaves the 1 s wait one frame short. The next step of 1/60 s reaches 1.0, and the
    // routine must resume in that very step.
    h.RunFor(59.0 / 60);
    EXPECT_EQ(stamps.size(), 1u);
    h.Step(1.0 / 60);
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_NEAR(stamps[1], 1.0, 1e-9);
    h.Step(1.0 / 60);
    EXPECT_EQ(stamps.size(), 3u);
    EXPECT_EQ(host->RoutineCount(), 0u);
}

// The two flags tell endings apart: guardRan alone means the frame was destroyed while waiting,
// both mean the wait ran out and the routine completed.
Routine WaitWithGuard(bool& guardRan, bool& resumed) {
    Guard g{&guardRan};
    co_await Wait(1.0);
    resumed = true;
}

TEST_F(RoutineTest, OwnerDestroyedWhileWaitingNeverResumesAndItsGuardRuns) {
    bool guardRan = false, resumed = false;
    host->StartRoutine(WaitWithGuard(guardRan, resumed));
    h.RunFor(0.5);
    obj->Destroy();
    h.Step();
    EXPECT_TRUE(guardRan);
    // Runs well past the original 1 s wait, so a resume that was still scheduled would show up
    // here.
    h.RunFor(2);
    EXPECT_FALSE(resumed);
}

// The value of after marks how far the routine got: true means the code behind DestroyImmediate
// still ran, and a return to false would mean it was resumed after its owner was gone.
Routine DestroyOwnRoutine(Object* self, Engine& engine, bool& guardRan, bool& after) {
    Guard g{&guardRan};
    co_await Wait(0.1);
    engine.DestroyImmediate(self);  // falls back to the end of the frame: this frame is still running
    after = true;
    co_await Wait(1.0);
    after = false;  // never reached
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnOwner) {
    bool guardRan = false, after = false;
    // The Ref can be asked whether the object still exists, which the raw obj pointer can't once
    // the object is destroyed.
    Ref<Object> ref = obj;
    host->StartRoutine(DestroyOwnRoutine(obj, h.GetEngine(), guardRan, after));
    h.RunFor(0.2);
    EXPECT_TRUE(after);
    EXPECT_TRUE(guardRan);
    EXPECT_FALSE(ref.IsValid());
    h.RunFor(2);
    EXPECT_TRUE(after);
}

Routine Child(int& steps) {
    co_await Wait(0.5);
    ++steps;
    throw std::runtime_error("boom");
}

// Awaiting Child makes its exception surface at the co_await, so an ordinary try block catches it.
// The last wait then keeps Parent alive: Child leaves steps at 1, and only the test sets it to 2,
// which lets the test see that Parent survived the exception.
Routine Parent(int& steps, bool& caught) {
    try {
        co_await Child(steps);
    } catch (const std::runtime_error&) {
        caught = true;
    }
    co_await Until([&] { return steps == 2; });
}

TEST_F(RoutineTest, NestedRoutinePassesItsExceptionToTheCaller) {
    int steps = 0;
    bool caught = false;
    auto handle = host->StartRoutine(Parent(steps, caught));
    h.RunFor(0.6);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(host->IsRunning(handle));
    steps = 2;
    h.Step();
    EXPECT_FALSE(host->IsRunning(handle));
}

// Waits a frame first, so the exception is thrown while the engine resumes the routine and not
// inside StartRoutine.
Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("bad answer");
}

TEST_F(RoutineTest, EscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    bool guardRan = false, resumed = false;
    host->StartRoutine(Thrower());
    host->StartRoutine(WaitWithGuard(guardRan, resumed));
    // 1.1 s outlasts the 1 s wait of the second routine, which must finish although its neighbour
    // on the same component has thrown.
    h.RunFor(1.1);
    EXPECT_TRUE(h.Log().Contains("Routine ended by an exception: bad answer"));
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, StopRoutineDestroysTheFrameAndHidingTheObjectStopsAll) {
    bool g1 = false, r1 = false, g2 = false, r2 = false;
    auto handle = host->StartRoutine(WaitWithGuard(g1, r1));
    host->StartRoutine(WaitWithGuard(g2, r2));
    host->StopRoutine(handle);
    // No step lies between the stop and this check: the frame, and with it the guard, is gone by
    // the time StopRoutine returns. The same holds for SetActive(false) below.
    EXPECT_TRUE(g1);
    obj->SetActive(false);
    EXPECT_TRUE(g2);
    h.RunFor(2);
    EXPECT_FALSE(r1 || r2);
    EXPECT_EQ(host->StartRoutine(WaitWithGuard(g1, r1)).id, 0u);  // inactive objects start nothing
}

TEST_F(RoutineTest, RealtimeWaitAndPredicate) {
    bool flag = false, done = false;
    // The flags are passed as parameters because the lambda object is a temporary that dies after
    // this statement. The coroutine frame keeps parameters but not captures, so captured
    // references would dangle at the first resume.
    host->StartRoutine([](bool& f, bool& d) -> Routine {
        co_await WaitRealtime(0.25);
        co_await Until([&] { return f; });
        d = true;
    }(flag, done));
    h.RunFor(1);
    // The predicate alone holds the routine back now, and one step after the flag changes is
    // enough to finish it.
    EXPECT_FALSE(done);
    flag = true;
    h.Step();
    EXPECT_TRUE(done);
}

}  // namespace
