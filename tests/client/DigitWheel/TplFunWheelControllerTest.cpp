// The digit wheel: its angle table, and the component on the stepped clock (the event, the pre-end step
// on the named ring only, refused spins, the rest angle, and nothing left running after the wheel goes).
#include <gtest/gtest.h>

#include "DigitWheel/DigitWheelAngles.h"
#include "DigitWheel/TplFunWheelController.h"
#include "Shell/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

namespace {

// A sixteenth of a second is exact in binary, so frames add up without rounding: 7.625 s is
// exactly 122 frames.
constexpr double kFrame = 0.0625;

TEST(DigitWheelAngles, AnticlockwiseAndClockwiseTurnsFromTheWorkedExample) {
    // Ten segments are 36 degrees each, so index 3 lies at 108. Seven full turns are added: 108 +
    // 2520 = 2628.
    DigitWheelAngles ring{.segments = 10};
    DigitWheelTurn first = ring.TurnTo(3, 0);
    EXPECT_FLOAT_EQ(first.target, 108);
    EXPECT_FLOAT_EQ(first.end, 2628);
    // The same segment again is raised whole turns past where the wheel stands: eight turns.
    EXPECT_FLOAT_EQ(ring.TurnTo(3, 2628).end, 5508);
    // Index 5 lies at 180, first raised by whole turns past 2628 to 2700; the seven turns then
    // give 5220.
    EXPECT_FLOAT_EQ(ring.TurnTo(5, 2628).end, 5220);
    EXPECT_EQ(DigitWheelAngles::SpinLine(3, 0, first),
              "Spin Result: 3\nCurrent Rotation: 0\nTarget Rotation: 108\nEnd Rotation: 2628");

    // Clockwise angles run downwards: 108 becomes 108 - 360 = -252, and the seven turns are
    // subtracted. Repeating the same index costs eight turns, as it does anticlockwise.
    ring.direction = SpinDirection::Clockwise;
    DigitWheelTurn back = ring.TurnTo(3, 0);
    EXPECT_FLOAT_EQ(back.target, -252);
    EXPECT_FLOAT_EQ(back.end, -252 - 7 * 360);
    EXPECT_FLOAT_EQ(ring.TurnTo(3, back.end).end, back.end - 8 * 360);
}

TEST(DigitWheelAngles, RestAnglesReadBackWithinAHalfTurnEitherSide) {
    const DigitWheelAngles ring{.segments = 10};
    // Index 6 is at 216, which reads back as 216 - 360 = -144. Exactly 180 stays positive, so the
    // range includes its upper end. Angles beyond a full turn are reduced first: 2628 - 2520 =
    // 108.
    EXPECT_FLOAT_EQ(DigitWheelAngles::ReadBack(ring.RestAngle(6)), -144);
    EXPECT_FLOAT_EQ(DigitWheelAngles::ReadBack(ring.RestAngle(5)), 180);
    EXPECT_FLOAT_EQ(DigitWheelAngles::ReadBack(2628), 108);
    EXPECT_FLOAT_EQ(DigitWheelAngles::ReadBack(-252), 108);
    EXPECT_EQ(ring.InvalidIndexLine(10), "Invalid winIndex 10. It must be between 0 and 9.");
}

class DigitWheelSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AudioSystem::Of(h.GetEngine()).UseBackend(std::make_unique<platform::SilentAudioBackend>());
        // The audio manager lives in the persistent scene, so it is still there when the last test
        // reloads the wheels' scene.
        audio = h.Scenes().Persistent().CreateObject("audio")->AddComponent<AudioManager>();
        audio->tplFunWheelEndSound =
            platform::AudioClip::FromSamples(std::vector<float>(10, 0), 8000, 1, "end");
        // This builder runs on every load and appends. After a reload the first two entries of the
        // wheel list point at objects that are gone and must not be used; the new wheels are
        // entries 2 and 3.
        h.Register("Wheels", [this](platform::Scene& s) {
            for (const char* name : {"Wheel1", "Wheel3"}) {
                platform::Object& ring = *s.CreateObject(name);
                auto* wheel = ring.AddComponent<TplFunWheelController>();
                wheel->wheel = ring.AddComponent<platform::RectTransform>();
                wheel->totalSegments = 10;
                wheels.push_back(wheel);
                finished.push_back({});
                // The callback captures an index, not a reference to the inner list, because the
                // outer vector grows with each wheel and may move its elements.
                subscriptions.push_back(wheel->OnSpinFinished.Subscribe(
                    [this, i = finished.size() - 1](int d) { finished[i].push_back(d); }));
                subscriptions.push_back(wheel->OnPreEnd.Subscribe([this, name] { preEnds.push_back(name); }));
            }
        });
        h.Load("Wheels");
    }
    void Run(double seconds) {
        // Adding a half before the cast rounds to the nearest whole frame rather than cutting one
        // off.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) h.Step(kFrame);
    }

    platform::testing::TestHarness h;
    AudioManager* audio = nullptr;
    std::vector<TplFunWheelController*> wheels;
    std::vector<std::vector<int>> finished;
    std::vector<std::string> preEnds;
    // Declared last, so the subscriptions are destroyed first, before the lists their callbacks
    // write to and before the harness.
    std::vector<platform::Subscription> subscriptions;
};

TEST_F(DigitWheelSceneTest, ASpinEndsOnItsAngleAndOnlyTheUnitsRingCallsAheadOfTheStop) {
    wheels[0]->SpinTo(3);
    wheels[1]->SpinTo(3);
    EXPECT_TRUE(h.Log().Contains("End Rotation: 2628"));
    wheels[1]->SpinTo(9);  // silent while spinning: the running spin keeps its own index
    // The three runs bracket the events: 7.625 s is just before the early call, 7.75 s just after
    // it, and 8.25 s is past the end of both spins.
    Run(7.625);
    EXPECT_TRUE(preEnds.empty());
    Run(0.125);  // 7.7 s in
    EXPECT_EQ(preEnds, std::vector<std::string>{"Wheel3"});
    EXPECT_TRUE(finished[1].empty());
    Run(0.5);
    EXPECT_EQ(finished[0], std::vector<int>{3});
    EXPECT_EQ(finished[1], std::vector<int>{3});
    // The rotation is left at its full end angle, not reduced to 108, so the next spin can start
    // from there.
    EXPECT_FLOAT_EQ(wheels[1]->wheel->Rotation(), 2628);
    EXPECT_FALSE(wheels[1]->IsSpinning());
    EXPECT_EQ(wheels[1]->LastResult(), 3);
    // Two accepted spins make two lines; the refused call in between logs none.
    EXPECT_EQ(h.Log().Count("Spin Result"), 2u);
}

TEST_F(DigitWheelSceneTest, InvalidIndicesAreLoggedAndNeitherSpinNorReport) {
    // With ten segments, 10 is the first index past the end and -1 the first below the start.
    for (int bad : {10, -1}) {
        wheels[0]->SpinTo(bad);
        EXPECT_FALSE(wheels[0]->IsSpinning());
    }
    // Nine seconds outlast a normal spin, so a report that came late would still be caught.
    Run(9);
    EXPECT_TRUE(h.Log().Contains("Invalid winIndex 10. It must be between 0 and 9."));
    EXPECT_TRUE(h.Log().Contains("Invalid winIndex -1. It must be between 0 and 9."));
    EXPECT_TRUE(finished[0].empty());
}

TEST_F(DigitWheelSceneTest, RestIsImmediateSilentAndTheNextSpinStartsFromIt) {
    wheels[0]->SpinTo(2);
    Run(9);
    // Placing the wheel changes only its angle. The last result stays 2 and the event list stays
    // at the one entry from the real spin.
    wheels[0]->setWheelPosition(6);
    EXPECT_FLOAT_EQ(wheels[0]->currentRotation, -144);
    EXPECT_EQ(wheels[0]->LastResult(), 2);
    EXPECT_EQ(finished[0].size(), 1u);
    wheels[0]->SpinTo(6);  // target raised from -144 to 216: a full extra turn plus seven
    Run(9);
    EXPECT_FLOAT_EQ(wheels[0]->currentRotation, 216 + 7 * 360);
}

TEST_F(DigitWheelSceneTest, AShortSpinCallsAheadAtOnceAndAWheelLeftMidSpinCallsNothing) {
    // The spin is shorter than the early call's lead time, so the call is due on the very first
    // frame instead of being skipped.
    wheels[1]->spinDuration = 0.3f;
    wheels[1]->SpinTo(1);
    h.Step(kFrame);
    EXPECT_EQ(preEnds.size(), 1u);
    // Lets the short spin finish; a new spin would be ignored while it was still running.
    Run(1);

    wheels[1]->spinDuration = 8.1f;
    wheels[0]->SpinTo(4);
    wheels[1]->SpinTo(4);
    Run(1);
    h.Scenes().LoadScene("Wheels");  // the scene goes mid-spin
    h.Step(kFrame);
    // Removes what the short spin recorded, so anything found later must have come after the
    // reload.
    preEnds.clear();
    for (auto& f : finished) f.clear();
    // The new scene's wheels were never spun: nothing of the old wheels may reach anyone.
    Run(9);
    EXPECT_TRUE(preEnds.empty());
    EXPECT_TRUE(finished[0].empty() && finished[1].empty());
}

}  // namespace
