// Lifecycle order, delayed calls, scene loads and singletons on the stepped engine.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

using namespace platform;
using platform::testing::TestHarness;

namespace {

// Runs the engine frame by frame through TestHarness and checks the order in which things happen.
// Recorder notes its lifecycle calls as "tag:call" through this pointer, which the fixture aims at
// its own lines for the length of a test. The fixture also registers two small scenes and loads A,
// so tests begin with an active scene and can load B. Event needs no engine and is tested alone at
// the end.
std::vector<std::string>* journal = nullptr;

// Cloneable so Object::Instantiate can copy it. A copy keeps the tag, so its calls appear under
// the same name as the template's.
class Recorder : public Cloneable<Recorder> {
public:
    explicit Recorder(std::string tag = "") : tag_(std::move(tag)) {}
    std::string tag_;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Only the first update is written, which keeps the expected lists short; the counter goes
        // on for tests that run many frames.
        if (updates++ == 0) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(tag_ + ":" + what);
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &lines;
        h.Register("A", [](Scene& s) { s.CreateObject("a"); });
        h.Register("B", [](Scene& s) { s.CreateObject("b"); });
        h.Load("A");
    }
    // The harness is destroyed after this, and components that go with it may still report. With
    // the pointer cleared, Note drops those calls.
    void TearDown() override { journal = nullptr; }
    Scene& scene() { return *h.Scenes().ActiveScene(); }

    std::vector<std::string> lines;
    TestHarness h;
};

TEST_F(EngineTest, ComponentsCreatedInOneFrameAllStartBeforeAnyUpdates) {
    auto* o = scene().CreateObject("o");
    o->AddComponent<Recorder>("1");
    o->AddComponent<Recorder>("2");
    h.Step();
    // Awake and OnEnable come in pairs per component, while Start and Update are grouped across
    // components. An Update can therefore rely on everything created in the same frame having
    // started.
    EXPECT_EQ(lines, (std::vector<std::string>{"1:Awake", "1:OnEnable", "2:Awake", "2:OnEnable", "1:Start",
                                               "2:Start", "1:Update", "2:Update"}));
}

TEST_F(EngineTest, InactiveObjectWakesAndStartsWhenShown) {
    auto* o = scene().CreateObject("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>("x");
    h.Step();
    // Not even Awake runs while the object is hidden; it waits for the first SetActive(true).
    EXPECT_TRUE(lines.empty());
    o->SetActive(true);
    h.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"x:Awake", "x:OnEnable", "x:Start", "x:Update"}));
    o->SetActive(false);
    // Read without a Step in between: SetActive reports OnDisable at once.
    EXPECT_EQ(lines.back(), "x:OnDisable");
    EXPECT_FALSE(r->IsActiveAndEnabled());
}

TEST_F(EngineTest, HiddenOrDisabledComponentsStartInCreationOrderWhenShownOrEnabled) {
    auto* parent = scene().CreateObject("parent");
    parent->SetActive(false);
    // The three recorders are kept from starting in three ways: a hidden parent, a disabled
    // component and a hidden object of its own.
    parent->CreateChild("child")->AddComponent<Recorder>("1");
    auto* second = scene().CreateObject("second")->AddComponent<Recorder>("2");
    second->SetEnabled(false);
    auto* third = scene().CreateObject("third");
    third->SetActive(false);
    third->AddComponent<Recorder>("3");
    h.RunFor(0.5);
    lines.clear();

    third->SetActive(true);  // shown and hidden again before the frame: not started
    // Showing the object must not leave behind a start that runs although it is hidden again. If
    // it did, 3:Start would fall into the lines cleared below and be missing from the final list.
    third->SetActive(false);
    h.Step();
    lines.clear();
    third->SetActive(true);  // shown in the reverse order of creation
    second->SetEnabled(true);
    parent->SetActive(true);
    h.Step();
    std::vector<std::string> starts;
    for (const auto& line : lines)
        if (line.ends_with("Start")) starts.push_back(line);
    // Shown in the order 3, 2, 1 but started as 1, 2, 3: creation decides, not the moment of
    // showing.
    EXPECT_EQ(starts, (std::vector<std::string>{"1:Start", "2:Start", "3:Start"}));
    EXPECT_EQ(lines.back(), "3:Update");
}

// Unlike Recorder it writes on every update and nothing else, so one frame yields one line per
// component.
class UpdateNote : public Component {
public:
    explicit UpdateNote(std::string tag) : tag_(std::move(tag)) {}

protected:
    void Update() override {
        if (journal) journal->push_back(tag_);
    }

private:
    std::string tag_;
};

TEST_F(EngineTest, AComponentStartedLateUpdatesInCreationOrder) {
    auto* early = scene().CreateObject("early");
    early->SetActive(false);
    early->AddComponent<UpdateNote>("early");
    scene().CreateObject("late")->AddComponent<UpdateNote>("late");
    h.Step();
    early->SetActive(true);
    h.Step();
    // Drops the lines of the first two frames. "early" was created first but started a frame after
    // "late", so a walk ordered by start would give the reverse of what is expected.
    lines.clear();
    h.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"early", "late"}));
}

TEST_F(EngineTest, ComponentsWithoutAnUpdateLeaveTheWalkAndTheOthersKeepUpdating) {
    auto* o = scene().CreateObject("o");
    for (int i = 0; i < 20; ++i) o->AddComponent<Component>();
    auto* r = o->AddComponent<Recorder>("r");
    h.RunFor(1);
    o->SetActive(false);
    h.Step();
    o->SetActive(true);
    // A component added between the runs checks that the update walk also copes with newcomers.
    o->CreateChild("later")->AddComponent<Component>();
    h.RunFor(1);
    // Two runs of one second at 60 frames each; the step taken while the object was hidden adds
    // nothing.
    EXPECT_EQ(r->updates, 120);
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* o = scene().CreateObject("o");
    // A Ref can be asked whether its target still exists, which a plain pointer could not answer
    // after the step.
    Ref<Recorder> r = o->AddComponent<Recorder>("d");
    o->Destroy();
    EXPECT_TRUE(r.IsValid());
    h.Step();
    EXPECT_FALSE(r.IsValid());
    EXPECT_EQ(lines.back(), "d:OnDestroy");
}

TEST_F(EngineTest, DelayedCallCancelledAndScheduledAgainRunsOnce) {
    auto* c = scene().CreateObject("o")->AddComponent<Recorder>();
    int runs = 0;
    c->DefineOperation("tick", [&] { ++runs; });
    c->Invoke("tick", 1.0);
    h.RunFor(0.5);
    c->CancelInvoke("tick");
    // The first call was due at 1.0 s and this one is due at 1.5 s. The check at about 1.49 s
    // still finds no run, so the cancelled call is really gone, and the one at about 1.54 s finds
    // exactly one.
    c->Invoke("tick", 1.0);
    EXPECT_TRUE(c->IsInvoking("tick"));
    h.RunFor(0.99);
    EXPECT_EQ(runs, 0);
    h.RunFor(0.05);
    EXPECT_EQ(runs, 1);
    h.RunFor(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(EngineTest, DelayedCallsRunInDueOrderAndMissingOperationIsLogged) {
    auto* c = scene().CreateObject("o")->AddComponent<Recorder>();
    std::string order;
    c->Invoke("late", 0.3, [&] { order += "L"; });
    c->Invoke("early", 0.1, [&] { order += "E"; });
    c->Invoke("missing", 0.2);
    // The missing operation is due at 0.2, between the other two. That "L" still follows shows it
    // does not stop the calls behind it.
    h.Step(1.0);  // one long frame runs all three, earliest first
    EXPECT_EQ(order, "EL");
    EXPECT_TRUE(h.Log().Contains("Delayed call 'missing' has no operation"));
}

TEST_F(EngineTest, RepeatingCallRunsAtItsRate) {
    auto* c = scene().CreateObject("o")->AddComponent<Recorder>();
    int runs = 0;
    c->DefineOperation("beat", [&] { ++runs; });
    c->InvokeRepeating("beat", 0.5, 1.0);
    h.RunFor(3.0);
    EXPECT_EQ(runs, 3);  // 0.5, 1.5, 2.5
}

TEST_F(EngineTest, TwoLoadsInOneFrameLoadTheFirst) {
    h.Register("C", [](Scene& s) { s.CreateObject("c"); });
    EXPECT_TRUE(h.Scenes().LoadScene("B"));
    // The second request also returns true although its scene is never loaded, so the result does
    // not tell which scene wins. Loading waits for the next step, which is why A is still active
    // below.
    EXPECT_TRUE(h.Scenes().LoadScene("C"));
    EXPECT_EQ(h.ActiveScene(), "A");
    h.Step();
    EXPECT_EQ(h.ActiveScene(), "B");
    EXPECT_NE(h.Find("b"), nullptr);
}

TEST_F(EngineTest, UnknownSceneIsLoggedAndChangesNothing) {
    EXPECT_FALSE(h.Scenes().LoadScene("Nowhere"));
    h.Step();
    EXPECT_EQ(h.ActiveScene(), "A");
    EXPECT_TRUE(h.Log().Contains("'Nowhere' cannot be loaded"));
}

class Single : public Component {
public:
    static inline Ref<Single> instance;
    int id = 0;

protected:
    void Awake() override { ClaimSingleton(this, instance); }
};

TEST_F(EngineTest, KeptSingletonSurvivesLoadsAndLaterCopiesDestroyThemselves) {
    // The ids tell the two apart: 1 is the first instance, 2 the copy that comes with the loaded
    // scene.
    h.Register("WithSingle", [](Scene& s) { s.CreateObject("single")->AddComponent<Single>()->id = 2; });
    // The static outlives a test, so a reference from an earlier run must not be taken for the
    // current holder.
    Single::instance = nullptr;
    scene().CreateObject("single")->AddComponent<Single>()->id = 1;
    h.Scenes().LoadScene("WithSingle");
    h.Step();
    // The first step does the load; the second leaves room for the copy's destruction, which is
    // deferred to the end of a frame.
    h.Step();
    ASSERT_TRUE(Single::instance.IsValid());
    EXPECT_EQ(Single::instance->id, 1);
    EXPECT_EQ(h.Scenes().ActiveScene()->Find("single"), nullptr);  // the copy destroyed its own object
    // The kept object has moved to the persistent scene and is its only root, so the copy did not
    // end up there either.
    EXPECT_EQ(h.Scenes().Persistent().Roots().size(), 1u);
}

TEST_F(EngineTest, UnloadedSceneObjectsGetOnDestroyAndNothingTheyScheduledRuns) {
    auto* c = scene().CreateObject("o")->AddComponent<Recorder>("u");
    bool ran = false;
    c->Invoke("later", 1.0, [&] { ran = true; });
    // The flag is a parameter, not a capture: a coroutine keeps its parameters, but captures would
    // stay in the lambda, a temporary that is gone after this statement.
    c->StartRoutine([](bool& flag) -> Routine {
        co_await Wait(1.0);
        flag = true;
    }(ran));
    h.Scenes().LoadScene("B");
    h.Step();
    EXPECT_EQ(lines.back(), "u:OnDestroy");
    // Goes past the one-second mark of both the call and the routine, so either would have set the
    // flag had it survived.
    h.RunFor(2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(h.GetEngine().PendingCallCount(), 0u);
}

TEST_F(EngineTest, InstantiateCopiesTheTreeAndRemapsNothingOutside) {
    auto* tmpl = scene().CreateObject("template");
    tmpl->AddComponent<Recorder>("t");
    tmpl->CreateChild("label")->AddComponent<Recorder>("l");
    // Hidden before copying, so the copy also starts hidden and its components wake only when it
    // is shown.
    tmpl->SetActive(false);
    lines.clear();
    auto* parent = scene().CreateObject("list");
    Object* copy = Object::Instantiate(*tmpl, parent);
    EXPECT_FALSE(copy->ActiveSelf());
    copy->SetActive(true);
    EXPECT_EQ(copy->Parent(), parent);
    ASSERT_NE(copy->Find("label"), nullptr);
    EXPECT_NE(copy->Find("label")->GetComponent<Recorder>(), tmpl->Find("label")->GetComponent<Recorder>());
    // The lines were cleared after the template woke, so these come from the copy alone, parent
    // before child.
    EXPECT_EQ(lines, (std::vector<std::string>{"t:Awake", "t:OnEnable", "l:Awake", "l:OnEnable"}));
}

TEST_F(EngineTest, SiblingIndexReordersChildren) {
    auto* p = scene().CreateObject("p");
    auto* a = p->CreateChild("a");
    auto* b = p->CreateChild("b");
    a->SetAsLastSibling();
    EXPECT_EQ(p->Child(0), b);
    // Moving a to the end shifts b down to 0, so a is now at 1.
    EXPECT_EQ(a->SiblingIndex(), 1);
    EXPECT_EQ(h.Find("p/a"), a);
}

TEST(Event, SubscribeAndUnsubscribeDuringARaiseAreSafe) {
    Event<int> e;
    std::vector<std::string> seen;
    // Declared ahead of the first handler, which captures both by reference.
    Subscription second;
    Subscription third;
    Subscription first = e.Subscribe([&](int v) {
        seen.push_back("1:" + std::to_string(v));
        second.Reset();  // removed before its turn: not called
        third = e.Subscribe([&](int w) { seen.push_back("3:" + std::to_string(w)); });
    });
    second = e.Subscribe([&](int) { seen.push_back("2"); });
    e.Raise(7);
    // One raise of 7 calls only the first handler: the second was removed before its turn, and the
    // one added during the raise has to wait for the next.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:7"}));
    // Without this the first handler would run again on 8 and subscribe once more. Now only the
    // third is left, which gives "3:8" and a count of 1.
    first.Reset();
    e.Raise(8);
    EXPECT_EQ(seen.back(), "3:8");
    EXPECT_EQ(e.HandlerCount(), 1u);
}

}  // namespace
