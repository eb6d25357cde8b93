// The green wheel game in its own scene on the stepped clock, with a scripted server: a win with a
// fraction shows two decimals and the take counts it down from its banker's-rounded whole; the win
// highlight hides itself after its animation; the number board hides for the spin; the chips select by
// value (silent when already selected, ignored while betting is closed, equal values glowing together);
// each bonus shows its picture, popup and shower; the back key leaves with a click.
#include <gtest/gtest.h>

#include "../veradiver/VeradiverSceneFixture.h"
#include "Shell/BonusPopupAnimator.h"
#include "TakeGame/veradiverGreen/funGreenBetPosNo.h"
#include "TakeGame/veradiverGreen/veradiverGreen.h"
#include "client/Scenes/GreenVeradiverScene.h"
#include "platform/input/PointerInput.h"

namespace {

using namespace veradiver_fixture;

// Plays the green game by clicking its scene's objects and reading back texts, sprites, glows and
// recorded sounds. A test puts the result in `answers` before the draw, because the scripted
// server looks an address up when the request comes and holds it if nothing is there. Most rounds
// then go through PlayRoundOn, which stakes, bets and returns one frame after the wheel stops. The
// accessors below look the object up through `game` at each call, so they work only after SetUp
// has found it.
class GreenScene : public SceneFixture<veradiverGreen> {
protected:
    void SetUp() override { Enter("GreenVeradiver", scenes::BuildGreenVeradiverScene, "G-21"); }
    platform::Object* ChipObject(size_t chip) override { return &game->Chips[chip]->GetObject(); }
    // The list is declared with a more general type, and the cast result is dereferenced at once:
    // `n` must be a position of this scene.
    funGreenBetPosNo& Position(int n) {
        return *dynamic_cast<funGreenBetPosNo*>(game->BetPosButtons[static_cast<size_t>(n)].Get());
    }
    bool Glows(size_t chip) { return game->Chips[chip]->chipGlow->ActiveSelf(); }
    const winNumberboxController& Board() { return *game->winNumberboxControllerClass; }
    const VeradiverBonusAnim& Bonus() const { return *game->funGreenBonusAnimClass; }
    // Counts from the scene's start, so a test compares running totals, not the plays of its last
    // click.
    int Selections() { return Plays(AudioManager::Instance()->fung_chipSelection); }
};

// Follows one win from stake to claim: the stake leaves the balance at once, the win is added only
// by the take, and the server's balance has the last word.
TEST_F(GreenScene, AWinWithAFractionShowsTwoDecimalsAndTheTakeCountsDownFromItsWhole) {
    EXPECT_EQ(game->playerNameTxt->GetText(), "ann");
    EXPECT_EQ(game->timerTxt->GetText().size(), 2u) << "the clock reads two digits";
    EXPECT_TRUE(Board().board->GetObject().ActiveSelf());
    // The 3 comes from the last number that the fixture's Enter sets before the scene loads.
    EXPECT_EQ(Board().board->GetSprite(), Board().sprites[3]) << "the entry's last number";
    answers[kWin] = WinAnswer("18.5", 4, 1);
    answers.erase(kClaim);  // held, so the take's frames can be read
    Click(*ChipObject(0));
    Click(Position(4).GetObject());
    EXPECT_EQ(game->totalBetTxt->GetText(), "1.00");
    Click(game->BetButton->GetObject());
    // PlayRoundOn is written out here so that the board can be read in mid-spin. The fixture sets
    // the draw 40 s ahead, so 45 s is enough to reach it.
    ASSERT_TRUE(h.RunUntil([&] { return wheel->isSpinning; }, 45, kFps));
    EXPECT_FALSE(Board().board->GetObject().ActiveSelf()) << "hidden for the spin";
    ASSERT_TRUE(h.RunUntil([&] { return !wheel->isSpinning; }, 9, kFps));
    h.Step(1.0 / kFps);

    // Numbers rest 36 degrees apart: 4 x 36 = 144.
    EXPECT_NEAR(WheelAngle(), 144, 0.01);
    EXPECT_EQ(Board().board->GetSprite(), Board().sprites[4]);
    EXPECT_TRUE(Board().board->GetObject().ActiveSelf());
    EXPECT_EQ(game->totalWinTxt->GetText(), "18.50");
    // 1000 less the stake of 1; the 18.50 is not in it yet.
    EXPECT_EQ(game->balanceTxt->GetText(), "999.00");
    EXPECT_EQ(game->msgTxt->GetText(), "Congratulation!!! You Win.");
    EXPECT_TRUE(Position(4).highlight->ActiveSelf());
    // Box 1 holds the second entry of the answer's history, whose bonus is 1.
    EXPECT_EQ(game->HistoryBox[1]->bonusTxt->GetText(), "1x") << "bonus 1 is labelled too";
    h.RunFor(2, kFps);
    EXPECT_FALSE(Position(4).highlight->ActiveSelf()) << "the highlight hides at its animation's end";

    Click(game->TakeButton->GetObject());
    // Two frames of a millisecond start the count without visibly moving it, so its first value
    // can be read.
    h.Step(0.001);
    h.Step(0.001);
    EXPECT_EQ(game->totalWinTxt->GetText(), "18.00") << "18.5 rounds to the even 18";
    EXPECT_EQ(game->balanceTxt->GetText(), "999.00");
    // The claim is still held here, so these values are the end of the count and not the server's
    // answer.
    h.RunFor(0.6, kFps);
    EXPECT_EQ(game->totalWinTxt->GetText(), "0.00");
    EXPECT_EQ(game->balanceTxt->GetText(), "1018.00") << "999 + 18.5, rounded to the even whole";
    // Answering the held claim replaces the rounded 1018 with the exact balance, 999 + 18.5 =
    // 1017.5.
    answers[kClaim] = ClaimAnswer(1017.5, 4, 2);
    h.RunFor(0.2, kFps);
    EXPECT_EQ(game->balanceTxt->GetText(), "1017.50");
    EXPECT_EQ(game->totalWinTxt->GetText(), "");
    EXPECT_EQ(game->totalBetTxt->GetText(), "");
    EXPECT_EQ(Bonus().finalBonus->GetSprite(), Bonus().bonusImgs[1]) << "the claim's last bonus, 2";
}

// The selection sound is counted throughout: it stays at 1 after the first real change, through a
// repeated click, a selection by value and a click on a closed chip.
TEST_F(GreenScene, ChipsSelectByValueOnlyWhileBettingIsOpen) {
    ASSERT_EQ(game->Cycle().Phase(), TakePhase::Open);
    EXPECT_TRUE(Glows(0)) << "the chip worth 1 glows from the start";
    EXPECT_EQ(Selections(), 0);
    Click(*ChipObject(2));
    EXPECT_EQ(gameData::coinValue, 10);
    EXPECT_TRUE(Glows(2));
    EXPECT_FALSE(Glows(0));
    Click(*ChipObject(2));
    EXPECT_EQ(Selections(), 1) << "the chip already selected is silent";

    // Chip 2 is worth 10 as well, so selecting the value 10 must light both.
    game->Chips[4]->chipVal = 10;  // a second chip of the same value
    game->DefaultCoinSelected(10);
    EXPECT_TRUE(Glows(2) && Glows(4));
    EXPECT_EQ(Selections(), 1);

    // No bet is placed; the running clock alone closes the betting within the 40 s to the draw.
    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Phase() != TakePhase::Open; }, 40, kFps));
    EXPECT_FLOAT_EQ(game->Chips[0]->coinImg->GetColor().a, Chip::kClosedAlpha);
    Click(*ChipObject(0));
    EXPECT_EQ(gameData::coinValue, 10) << "a closed chip is ignored";
    EXPECT_EQ(Selections(), 1);
}

// A win amount of 0 makes the round a loss: 6 is drawn against a stake on 3, the stake's text is
// cleared and the message asks for bets again.
TEST_F(GreenScene, ALossMarksNothingAndTheBackKeyLeavesWithAClick) {
    answers[kWin] = WinAnswer("0", 6, 1);
    PlayRoundOn(1, 3);
    EXPECT_FALSE(Position(6).highlight->ActiveSelf());
    EXPECT_EQ(Position(3).valTxt->GetText(), "");
    EXPECT_EQ(game->msgTxt->GetText(), "Minimum Bet Is 1");
    EXPECT_EQ(Plays(AudioManager::Instance()->fung_gameLose), 1);
    // The round's own button presses may have played this clip already, so only the increase is
    // checked.
    const int clicks = Plays(AudioManager::Instance()->fung_buttonClick);
    platform::PointerInput::Of(h.GetEngine()).PressBackKey();
    h.Step();
    h.Step();
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_EQ(Plays(AudioManager::Instance()->fung_buttonClick), clicks + 1);
}

// What a won round with `bonus` must show; `picture` is an index into bonusImgs, not the bonus
// itself.
struct BonusCase {
    int bonus;
    bool popup;
    int picture;
    bool shower;
};

// Inherits the scene's SetUp, so each bonus gets a freshly entered scene.
class GreenBonusScene : public GreenScene, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(GreenBonusScene, AWinShowsThePopupPictureAndShowerOfItsBonus) {
    const BonusCase c = GetParam();
    // The amount must not be 0, or the round would count as a loss.
    answers[kWin] = WinAnswer("45", 2, c.bonus);
    PlayRoundOn(1, 2);
    EXPECT_EQ(game->bonusPopup->popup->GetObject().ActiveSelf(), c.popup);
    // By the time PlayRoundOn returns, the animated picture has already given way to the final
    // one.
    EXPECT_FALSE(Bonus().bonusAnimImg->ActiveSelf());
    EXPECT_EQ(Bonus().finalBonus->GetSprite(), Bonus().bonusImgs[static_cast<size_t>(c.picture)]);
    EXPECT_EQ(game->funGreenCoinAnimClass->Showing(), c.shower);
}

// Bonus 3 has no picture of its own and shares index 0 with bonus 1, yet it opens the popup. The
// lambda builds each test's suffix from the bonus, so a bonus may appear only once in the list.
INSTANTIATE_TEST_SUITE_P(Bonuses, GreenBonusScene,
                         ::testing::Values(BonusCase{1, false, 0, false}, BonusCase{2, true, 1, true},
                                           BonusCase{3, true, 0, false}, BonusCase{4, true, 2, true}),
                         [](const auto& info) { return "Bonus" + std::to_string(info.param.bonus); });

}  // namespace
