// The plinko scene on the headless harness: a slot button drops the ball along a clear way into its slot
// in the time its moves add up to, a press during a drop is refused, disabling stops the ball, and the peg
// tool rebuilds the field instead of adding to it. With PLINKO_SCREENSHOT set, the mid-drop frame is
// also written there as a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>

#include "Plinko/PlinkoUIBallAnimator.h"
#include "Plinko/PlinkoUIPegGenerator.h"
#include "client/Scenes/PlinkoScene.h"
#include "client/Scenes/Style.h"
#include "platform/render/Renderer.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;
// The scene's pegs and ball are 6 x 6 squares: measured by their corners, each reaches 3 * sqrt 2.
constexpr double kPegRadius = 3 * std::numbers::sqrt2;
constexpr double kBallRadius = 3 * std::numbers::sqrt2;
constexpr double kPadding = 2;
constexpr double kRounding = 1e-3;

struct PlinkoSceneTest : ::testing::Test {
    platform::testing::TestHarness h;
    PlinkoUIBallAnimator* animator = nullptr;
    RectTransform* board = nullptr;
    RectTransform* ball = nullptr;
    Object* pegs = nullptr;

    void SetUp() override {
        h.Register("Plinko", scenes::BuildPlinkoScene);
        LoadScene();
    }
    void LoadScene() {
        ASSERT_TRUE(h.Load("Plinko"));
        animator = h.FindComponent<PlinkoUIBallAnimator>("Canvas/Board");
        board = h.FindComponent<RectTransform>("Canvas/Board");
        ball = h.FindComponent<RectTransform>("Canvas/Board/Ball");
        pegs = h.Find("Canvas/Board/Pegs");
        ASSERT_TRUE(animator && board && ball && pegs);
    }

    bool Press(int slot) {
        return platform::testing::ClickButton(h, "Canvas/SlotButtons/Slot" + std::to_string(slot));
    }
    Vec2 OnBoard(const RectTransform& rect) const {
        return board->InverseTransformPoint(rect.WorldPosition());
    }
    Vec2 SlotOnBoard(int slot) const {
        return OnBoard(*h.FindComponent<RectTransform>("Canvas/Board/Slots/Slot" + std::to_string(slot)));
    }
    // The drop's length from its number of moves: 0.12 s each, the last 0.25 s.
    double DropSeconds() const {
        double moves = static_cast<double>(animator->PlannedPath().size() - 1);
        return 0.12 * (moves - 1) + 0.25;
    }
    int DropFrames() const { return static_cast<int>(std::ceil(DropSeconds() / kFrame - 1e-6)); }
    void RunDrop() {
        for (int f = 0; f < DropFrames(); ++f) h.Step(kFrame);
    }

    // Checked from the scene's objects, not with the path finder: the ball lies on the board and keeps
    // ball radius + peg radius + padding from the centre of every peg in the container.
    ::testing::AssertionResult BallIsClear() const {
        Vec2 p = OnBoard(*ball);
        if (p.x < -200 + kBallRadius - kRounding || p.x > 200 - kBallRadius + kRounding ||
            p.y < -430 + kBallRadius - kRounding || p.y > -kBallRadius + kRounding) {
            return ::testing::AssertionFailure() << "ball at (" << p.x << ", " << p.y << ") off the board";
        }
        for (Object* peg : pegs->Children()) {
            Vec2 c = OnBoard(RectOf(*peg));
            double gap = std::hypot(double(p.x) - c.x, double(p.y) - c.y);
            if (gap < kBallRadius + kPegRadius + kPadding - kRounding) {
                return ::testing::AssertionFailure() << "ball at (" << p.x << ", " << p.y << ") is " << gap
                                                     << " from the peg at (" << c.x << ", " << c.y << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kRounding);
    EXPECT_NEAR(actual.y, expected.y, kRounding);
}

}  // namespace

TEST_F(PlinkoSceneTest, EverySlotButtonDropsTheBallClearOfThePegsIntoItsSlotOnTime) {
    ASSERT_EQ(pegs->ChildCount(), 91u);
    for (int slot = 0; slot < 14; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        h.Log().Clear();
        ASSERT_TRUE(Press(slot));
        ASSERT_TRUE(animator->IsAnimating());
        ExpectNear(OnBoard(*ball), {0, -5});
        int frames = DropFrames();
        for (int f = 1; f < frames; ++f) {
            h.Step(kFrame);
            ASSERT_TRUE(BallIsClear()) << "frame " << f;
        }
        EXPECT_TRUE(animator->IsAnimating()) << "landed before " << DropSeconds() << " s";
        h.Step(kFrame);
        EXPECT_FALSE(animator->IsAnimating());
        ExpectNear(OnBoard(*ball), SlotOnBoard(slot));
        EXPECT_EQ(h.Log().Texts(),
                  std::vector<std::string>{"Ball landed in server-selected slot " + std::to_string(slot)});
    }
}

TEST_F(PlinkoSceneTest, APressDuringADropIsRefusedWithAWarning) {
    ASSERT_TRUE(Press(3));
    h.RunFor(0.2);
    auto path = animator->PlannedPath();
    h.Log().Clear();
    ASSERT_TRUE(Press(9));
    ASSERT_EQ(h.Log().Lines().size(), 1u);
    EXPECT_EQ(h.Log().Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(h.Log().Lines()[0].text, "Plinko animation is already running.");
    EXPECT_EQ(animator->PlannedPath(), path);

    RunDrop();
    EXPECT_FALSE(animator->IsAnimating());
    ExpectNear(OnBoard(*ball), SlotOnBoard(3));
    EXPECT_TRUE(Press(9) && animator->IsAnimating());
}

TEST_F(PlinkoSceneTest, DisablingMidDropStopsTheBallWhereItIs) {
    ASSERT_TRUE(Press(5));
    h.RunFor(0.3);
    animator->SetEnabled(false);
    Vec2 stopped = OnBoard(*ball);
    EXPECT_FALSE(animator->IsAnimating());
    h.RunFor(2);
    ExpectNear(OnBoard(*ball), stopped);
    EXPECT_FALSE(h.Log().Contains("Ball landed"));

    animator->SetEnabled(true);
    h.Log().Clear();
    ASSERT_TRUE(Press(6));
    EXPECT_TRUE(animator->IsAnimating());
    RunDrop();
    EXPECT_FALSE(animator->IsAnimating());
    ExpectNear(OnBoard(*ball), SlotOnBoard(6));
}

// Faults only the scene can have: each is one error line, and the ball stays where it was.
TEST_F(PlinkoSceneTest, SceneFaultsRefuseTheDropWithOneErrorLine) {
    struct Case {
        const char* error;
        std::function<void(PlinkoSceneTest&)> breakScene;
    };
    const Case cases[] = {
        {"Assign BoardArea, PegContainer, SpawnPoint and Ball.", [](auto& t) { t.animator->ball = nullptr; }},
        {"Slot 5 is not assigned.", [](auto& t) { t.animator->slots[5] = nullptr; }},
        {"Ball must have a RectTransform as its parent.",
         [](auto& t) { t.ball->GetObject().SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LoadScene();
        c.breakScene(*this);
        Vec2 before = ball->AnchoredPosition();
        h.Log().Clear();
        EXPECT_TRUE(Press(4));
        EXPECT_FALSE(animator->IsAnimating());
        EXPECT_EQ(h.Log().Texts(), std::vector<std::string>{c.error});
        h.RunFor(0.5);
        ExpectNear(ball->AnchoredPosition(), before);
    }
}

TEST_F(PlinkoSceneTest, ThePegToolRebuildsTheFieldInsteadOfAddingToIt) {
    auto* generator = h.FindComponent<PlinkoUIPegGenerator>("Canvas/Board");
    ASSERT_TRUE(generator);
    generator->GeneratePegs();
    ASSERT_EQ(pegs->ChildCount(), 91u);
    // Placed in the board's space: the single top peg and the right end of the last row.
    ExpectNear(OnBoard(RectOf(*pegs->Child(0))), {0, -30});
    ExpectNear(OnBoard(RectOf(*pegs->Child(90))), {180, -390});
    EXPECT_TRUE(pegs->Child(0)->ActiveInHierarchy());

    generator->rows = 0;
    generator->GeneratePegs();
    EXPECT_EQ(pegs->ChildCount(), 0u);
    h.Log().Clear();
    EXPECT_TRUE(Press(4));
    EXPECT_FALSE(animator->IsAnimating());
    EXPECT_EQ(h.Log().Texts(), std::vector<std::string>{"No pegs found under PegContainer."});
}

TEST_F(PlinkoSceneTest, DrawsTheBallMidDrop) {
    auto renderer = Renderer::Create(h.GetEngine(), {.headless = true});
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(Press(7));
    h.RunFor(DropSeconds() * 0.4);
    ASSERT_TRUE(animator->IsAnimating());
    Vec2 at = platform::testing::ScreenCenterOf(ball->GetObject());
    Color drawn = renderer->CaptureFrame().At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_NEAR(drawn.r, style::kAccent.r, 0.05);
    EXPECT_NEAR(drawn.g, style::kAccent.g, 0.05);
    EXPECT_NEAR(drawn.b, style::kAccent.b, 0.05);
    if (const char* path = std::getenv("PLINKO_SCREENSHOT")) {
        EXPECT_TRUE(renderer->SaveScreenshot(path));
    }
}
