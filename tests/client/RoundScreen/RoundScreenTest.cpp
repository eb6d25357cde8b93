// The round screen's figures in each look and its passing message on the stepped clock.
#include <gtest/gtest.h>

#include "RoundScreen/RoundScreen.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

namespace {

using platform::Object;

// The defaulted comparison lets one EXPECT_EQ check all three texts of a case together.
struct Figures {
    std::string bet, win, balance;
    bool operator==(const Figures&) const = default;
};

// Mind the two orders: the parameters come as balance, bet, win, while the result is filled as
// bet, win, balance.
Figures Written(const ScoreLook& look, double balance, double bet, double win) {
    return {look.totalBet.Write(bet), look.totalWin.Write(win), look.balance.Write(balance)};
}

TEST(ScoreLook, EachLookWritesNoneAndFiguresItsOwnWay) {
    struct Case {
        const char* name;
        ScoreLook look;
        double balance, bet, win;
        Figures shown;
    };
    // Bets and wins of zero or less are written as the look's "none" text, while a negative
    // balance keeps its sign. The cents look rounds: 99.995 is shown as 100.00.
    const Case cases[] = {
        {"plain none", ScoreLook::Plain(), 0, 0, 0, {"0", "0", "0.00"}},
        {"plain figures", ScoreLook::Plain(), 1234.5, 1500, 72.25, {"1500", "72.25", "1234.50"}},
        {"plain negative", ScoreLook::Plain(), -2, -5, -1, {"0", "0", "-2.00"}},
        {"worded none", ScoreLook::Worded(), 10, 0, 0, {"", "", "10.00"}},
        {"worded figures", ScoreLook::Worded(), 10, 25, 12.5, {"25", "You Won 12.50", "10.00"}},
        {"cents none", ScoreLook::Cents(), 0, -3, 0, {"0.00", "0.00", "0.00"}},
        {"cents figures", ScoreLook::Cents(), 99.995, 40, 3.1, {"40.00", "3.10", "100.00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.look, c.balance, c.bet, c.win), c.shown) << c.name;
}

class RoundScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Register("s", [this](platform::Scene& s) {
            Object* root = s.CreateObject("root");
            // The root has no screen yet, so this first call adds one; the test of Of below relies
            // on that.
            screen = &RoundScreen::Of(*root);
            screen->msgTxt = root->CreateChild("message")->AddComponent<platform::Text>();
        });
        ASSERT_TRUE(h.Load("s"));
        h.Step();
    }
    // Reads the text object's own active flag, because hiding a message switches that object off
    // as well as clearing its text.
    bool MessageShown() const { return screen->msgTxt->GetObject().ActiveSelf(); }

    platform::testing::TestHarness h;
    RoundScreen* screen = nullptr;
};

TEST_F(RoundScreenTest, OfFindsTheObjectsScreenBeforeAddingOne) {
    EXPECT_EQ(&RoundScreen::Of(screen->GetObject()), screen);
}

TEST_F(RoundScreenTest, APassingMessageHidesAfterItsTimeAndANewOneRestartsTheWait) {
    screen->ShowPassingMessage("Insufficient balance", 1.5);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(screen->msgTxt->GetText(), "Insufficient balance");
    h.RunFor(1.0);
    screen->ShowPassingMessage("Again", 1.5);
    // Now 2.0 s after the first message but 1.0 s after the second. A first wait still running
    // would have hidden the text at 1.5 s.
    h.RunFor(1.0);
    EXPECT_TRUE(MessageShown()) << "the first wait was cancelled";
    // 1.6 s after the second message, just past its own time.
    h.RunFor(0.6);
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(screen->msgTxt->GetText(), "");
}

}  // namespace
