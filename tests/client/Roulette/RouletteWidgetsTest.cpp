// The roulette widgets in the smallest scenes that show their rules: the colour columns of the history,
// the picture message's self-hiding, the stake pictures and the long press on a position.
#include <gtest/gtest.h>

#include "Roulette/RouletteBetPos.h"
#include "Roulette/RouletteHistoryManager.h"
#include "Roulette/popupMessage.h"
#include "Shell/gameData.h"
#include "SpinGame/SpinGameController.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace {

using platform::Object;

TEST(RouletteHistoryManager, WritesEachNumberInItsColoursColumn) {
    platform::testing::TestHarness h;
    RouletteHistoryManager* history = nullptr;
    h.Register("s", [&](platform::Scene& s) {
        Object* root = s.CreateObject("root");
        history = root->AddComponent<RouletteHistoryManager>();
        // Each column gets 14 texts although 12 rows are shown, so row 12 exists and can be
        // checked as blank instead of being out of range.
        for (auto* column : {&history->BlackHistory, &history->GreenHistory, &history->RedHistory})
            for (int i = 0; i < 14; ++i)
                column->push_back(root->CreateChild("c")->AddComponent<platform::Text>());
    });
    ASSERT_TRUE(h.Load("s"));
    // Joins the black, green and red texts of one row, so a single string shows both the number
    // and its column: "15||" is 15 in the black column, and "||" is an empty row.
    auto row = [&](size_t i) {
        return history->BlackHistory[i]->GetText() + "|" + history->GreenHistory[i]->GetText() + "|" +
               history->RedHistory[i]->GetText();
    };
    // -1, 37, 99 and -5 lie outside 0 to 36 and leave their own rows blank; they don't pull later
    // numbers up. The 5 at index 11 therefore still lands in row 11, and the 6 at index 12 is past
    // the shown rows.
    history->SetHistory(std::vector<int>{0, 32, 15, -1, 37, 99, -5, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(row(0), "|0|");
    EXPECT_EQ(row(1), "||32");
    EXPECT_EQ(row(2), "15||");
    for (size_t i : {3u, 4u, 5u, 6u}) EXPECT_EQ(row(i), "||") << "row " << i << " holds no roulette number";
    EXPECT_EQ(row(11), "||5");
    EXPECT_EQ(row(12), "||") << "only the first 12 are shown";
    // The second call runs over rows already filled: row 1 held 32 and has to be cleared, not just
    // left unwritten.
    history->SetHistory(std::vector<int>{26});
    EXPECT_EQ(row(0), "26||");
    EXPECT_EQ(row(1), "||") << "a shorter history leaves the other rows empty";
}

TEST(popupMessage, HidesOneAndAHalfSecondsAfterItsLastCall) {
    platform::testing::TestHarness h;
    popupMessage* popup = nullptr;
    h.Register("s", [&](platform::Scene& s) {
        Object* root = s.CreateObject("root");
        popup = root->AddComponent<popupMessage>();
        popup->message = root->CreateChild("message");
        popup->message->AddComponent<platform::Image>();
        // The checks below tie keys to places in this list: "minimum10" is picture 5 and "betok"
        // is picture 1.
        for (int i = 0; i < 6; ++i) popup->images.push_back(platform::SpriteShapes::Circle(4 + i, {}));
    });
    ASSERT_TRUE(h.Load("s"));
    h.Step();
    popup->showMessage("minimum10");
    h.RunFor(1.0);
    popup->showMessage("minimum10");
    // Now 2.2 s after the first call but 1.2 s after the second, so a wait left over from the
    // first call would already have hidden the message at 1.5 s.
    h.RunFor(1.2);
    EXPECT_TRUE(popup->message->ActiveSelf()) << "the second call restarts the 1.5 s";
    EXPECT_EQ(popup->message->GetComponent<platform::Image>()->GetSprite(), popup->images[5]);
    // Takes the second call's age to 1.6 s, just past the limit.
    h.RunFor(0.4);
    EXPECT_FALSE(popup->message->ActiveSelf());
    popup->showMessage("wait");
    // Twice the usual 1.5 s, enough to show that "wait" sets no hide of its own.
    h.RunFor(3);
    EXPECT_TRUE(popup->message->ActiveSelf()) << "\"wait\" stays";
    popup->showMessage("betok");
    // Follows "betok" within the same frame, so the checks show that an unknown key neither
    // changes the picture nor cancels or restarts the hide already running.
    popup->showMessage("no such key");
    EXPECT_EQ(popup->message->GetComponent<platform::Image>()->GetSprite(), popup->images[1]);
    h.RunFor(1.6);
    EXPECT_FALSE(popup->message->ActiveSelf()) << "an unknown key leaves the pending hide";
}

TEST(RouletteBetPos, StakePicturesGrowWithTheStake) {
    // The cases sit on both sides of each threshold: 4 and 5, 9 and 10, 49 and 50, 99 and 100, 499
    // and 500, 999 and 1000. Index 6 is the last picture, so 5000 shares it with 1000.
    const std::vector<std::pair<int, size_t>> cases{{1, 0},   {4, 0},   {5, 1},    {9, 1},    {10, 2},
                                                    {49, 2},  {50, 3},  {99, 3},   {100, 4},  {499, 4},
                                                    {500, 5}, {999, 5}, {1000, 6}, {4999, 6}, {5000, 6}};
    for (auto [stake, picture] : cases) EXPECT_EQ(RouletteBetPos::CoinIndexOf(stake), picture) << stake;
}

// A controller over one position, with the long press switched on.
class StubGame : public SpinGameController {
protected:
    SpinBetVariant Variant() const override { return SpinBetVariant::Roulette(); }
    // Outcomes 0 to 36, as on a single-zero wheel.
    int Outcomes() const override { return 37; }
};

TEST(RouletteBetPos, ALongPressRepeatsUntilReleasedAndItsClickPlacesNothingMore) {
    platform::testing::TestHarness h;
    gameData::ResetToDefaults();
    gameData::longPressBet = 1;
    // With chips of 10, this credit pays for 100 placements, far more than the hold below makes,
    // so the credit doesn't cut the repeat short.
    gameData::playerCredit = 1000;
    gameData::coinValue = 10;
    RouletteBetPos* pos = nullptr;
    StubGame* game = nullptr;
    h.Register("s", [&](platform::Scene& s) {
        game = s.CreateObject("root")->AddComponent<StubGame>();
        Object* canvas = platform::ui::CreateCanvas(s);
        Object* spot = &platform::ui::CreateImage(canvas, "spot", {50, 50}, {})->GetObject();
        spot->AddComponent<platform::Button>();
        pos = spot->AddComponent<RouletteBetPos>();
        pos->Type = "Straight";
        game->BetPosButtons.push_back(pos);
    });
    ASSERT_TRUE(h.Load("s"));
    h.Step();
    game->EnableBetPosClicks();
    // Set again once the scene has started, so the multiples of 10 expected below rest on this
    // value whatever the start did to the earlier one.
    gameData::coinValue = 10;
    platform::testing::PressOn(h.GetEngine(), pos->GetObject());
    h.RunFor(0.49);
    EXPECT_EQ(pos->BetVal, 0) << "nothing before the hold delay";
    // The hold is now 0.99 s long. Chips fall due at 0.5, 0.62, 0.74, 0.86 and 0.98 s, which makes
    // 50; the bound of 40 leaves room for one chip slipping past the end through frame rounding.
    h.RunFor(0.5);
    // Kept as measured, because the exact number of repeats depends on the frame steps; the later
    // checks compare against it.
    const int held = pos->BetVal;
    EXPECT_GE(held, 40);  // at 0.5 s, then every 0.12 s
    platform::testing::ReleaseOn(h.GetEngine(), pos->GetObject());
    h.Step();
    h.RunFor(0.5);
    EXPECT_EQ(pos->BetVal, held) << "the release ends the repeat and its click places nothing";
    // A full press and release this time. It shows that the click swallowed after a long press is
    // a one-off and doesn't block the next tap.
    ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), &pos->GetObject()));
    h.Step();
    EXPECT_EQ(pos->BetVal, held + 10) << "the next plain tap places one chip";
}

}  // namespace
