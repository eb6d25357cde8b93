// The yellow wheel game in its own scene on the stepped clock, with a scripted server: a won round stops
// the wheel on the drawn number, marks that position and shows the bonus as the game's table says, and
// the claim puts the mark out; a lost round marks nothing; the exit plays one sound and leaves once,
// 2.4 s later, with nothing staked in between; the bet form carries exactly the ten stakes.
#include <gtest/gtest.h>

#include "../veradiver/VeradiverSceneFixture.h"
#include "Shell/BonusPopupAnimator.h"
#include "TakeGame/yellowVeradiver/YellowFunBetPos.h"
#include "TakeGame/yellowVeradiver/YellowVeradiver.h"
#include "client/Scenes/YellowVeradiverScene.h"

namespace {

using namespace veradiver_fixture;

// Plays the yellow game through clicks on its scene and checks what the player sees, hears and
// sends. Results and claims are put in `answers` before the step that requests them, and
// PlayRoundOn carries a round from the chip to one frame after the wheel stops. Removing an
// address instead keeps that request open, which lets a test inspect what was sent. The helpers
// read the live scene through `game`, so they reflect the moment of the call.
class YellowScene : public SceneFixture<YellowVeradiver> {
protected:
    void SetUp() override { Enter("YellowVeradiver", scenes::BuildYellowVeradiverScene, "G-18"); }
    platform::Object* ChipObject(size_t chip) override { return &game->Coins[chip]->GetObject(); }
    // The cast result is dereferenced unchecked, so `n` must be one of the ten positions.
    YellowFunBetPos& Position(int n) {
        return *dynamic_cast<YellowFunBetPos*>(game->BetPosButtons[static_cast<size_t>(n)].Get());
    }
    // Gives -1 for no mark, the number for exactly one and 99 for several: marks on 3 and 7 set 3
    // first, then 99. One comparison thus also proves that no other position is lit.
    int Marked() {
        int marked = -1;
        for (int n = 0; n < 10; ++n)
            if (Position(n).highlight->ActiveSelf()) marked = marked == -1 ? n : 99;
        return marked;
    }
    const VeradiverBonusAnim& Bonus() const { return *game->yellowFunBonusAnimClass; }
};

TEST_F(YellowScene, AWinStopsOnTheNumberMarksItAndTheClaimPutsTheMarkOut) {
    // 3 x 36 = 108, from the number 3 that the fixture enters with.
    EXPECT_NEAR(WheelAngle(), 108, 0.01) << "at rest on the entry's last number";
    EXPECT_EQ(Bonus().finalBonus->GetSprite(), Bonus().bonusImgs[1]) << "the entry's last bonus, 2";
    EXPECT_EQ(Position(7).posTxt->GetText(), "7");
    answers[kWin] = WinAnswer("90", 7, 3);
    Click(game->Coins[2]->GetObject());
    // The selected chip is enlarged and the others keep their size; PlayRoundOn below clicks the
    // same chip again, which leaves it selected.
    EXPECT_FLOAT_EQ(RectOf(game->Coins[2]->GetObject()).LocalScale().x, 1.3f);
    EXPECT_FLOAT_EQ(RectOf(game->Coins[0]->GetObject()).LocalScale().x, 1.0f);
    PlayRoundOn(2, 7);

    // 7 x 36 = 252.
    EXPECT_NEAR(WheelAngle(), 252, 0.01);
    EXPECT_EQ(Marked(), 7);
    EXPECT_TRUE(game->needleBlink->ActiveSelf());
    EXPECT_EQ(game->msgTxt->GetText(), "Congratulation!!! You Win.");
    // Chip 2 is worth 10, and the stake's text stays on the winning position until the claim.
    EXPECT_EQ(Position(7).valTxt->GetText(), "10");
    EXPECT_EQ(game->HistoryBox[0]->winNoTxt->GetText(), "7");
    EXPECT_EQ(game->HistoryBox[0]->bonusTxt->GetText(), "3x");
    EXPECT_EQ(game->HistoryBox[1]->bonusTxt->GetText(), "") << "bonus 1 shows the number alone";
    EXPECT_EQ(Plays(AudioManager::Instance()->yellowfun_winsoundn), 1);

    // 1000 - 10 staked + 90 won = 1080. The last bonus is 4, unlike the round's 3, so the picture
    // checked below can only come from the claim.
    answers[kClaim] = ClaimAnswer(1080, 7, 4);
    Click(game->TakeButton->GetObject());
    // The win amount falls to 0 once the take is through; the extra frame lets the scene show the
    // result.
    ASSERT_TRUE(h.RunUntil([] { return gameData::winAmount == 0; }, 3, kFps));
    h.Step(1.0 / kFps);
    EXPECT_EQ(Marked(), -1) << "the claim's refresh resets the positions, mark and all";
    EXPECT_EQ(Position(7).valTxt->GetText(), "");
    EXPECT_EQ(Position(7).ButtonImage->GetSprite(), Position(7).normalSprite);
    EXPECT_EQ(Bonus().finalBonus->GetSprite(), Bonus().bonusImgs[2]) << "the claim's last bonus, 4";
    // The claim names 7 as the last number, so its refresh must leave the wheel where it stopped.
    EXPECT_NEAR(WheelAngle(), 252, 0.01);
    EXPECT_EQ(game->balanceTxt->GetText(), "1080.00");
}

// The wheel still stops on the drawn number, 6 x 36 = 216, though the stake was on 3.
TEST_F(YellowScene, ALossMarksNothingAndOpensBettingAgain) {
    answers[kWin] = WinAnswer("0", 6, 1);
    PlayRoundOn(0, 3);
    EXPECT_NEAR(WheelAngle(), 216, 0.01);
    EXPECT_EQ(Marked(), -1);
    EXPECT_FALSE(game->bonusPopup->popup->GetObject().ActiveSelf());
    EXPECT_EQ(Position(3).valTxt->GetText(), "");
    EXPECT_EQ(game->msgTxt->GetText(), "Minimum Bet Is 1");
    EXPECT_EQ(Plays(AudioManager::Instance()->yellowfun_loseSound), 1);
}

TEST_F(YellowScene, TheBetFormCarriesExactlyTheTenStakes) {
    answers.erase(kBet);  // held, so the form can be read
    // Chip 1 is worth 5. Staking the first and the last position shows that the list keeps its
    // order and writes the empty positions as 0.
    Click(game->Coins[1]->GetObject());
    Click(Position(0).GetObject());
    Click(Position(9).GetObject());
    Click(game->BetButton->GetObject());
    h.Step(1.0 / kFps);
    // This must hold before `sent.back()` is read: it ensures that a request exists.
    ASSERT_EQ(server->CountTo(kBet), 1u);
    std::map<std::string, std::string> form;
    for (const auto& field : server->sent.back().form) form[field.name] = field.value;
    EXPECT_EQ(form["bet_values"], "[5,0,0,0,0,0,0,0,0,5]");
    EXPECT_EQ(form.count("win_values"), 0u);
    EXPECT_EQ(form["total_bet_amount"], "10");
}

// The second press comes while the game is already closing and must add neither a sound nor
// another departure.
TEST_F(YellowScene, ADoubleExitPressPlaysOneSoundAndLeavesOnce2point4SecondsLater) {
    platform::Object* exit = h.Find("Canvas/Exit");
    ASSERT_NE(exit, nullptr);
    Click(*exit);
    Click(*exit);
    EXPECT_TRUE(game->isClosing);
    Click(Position(4).GetObject());
    EXPECT_EQ(Position(4).valTxt->GetText(), "") << "nothing is staked once the player leaves";
    // 2.3 s is just short of the departure and the next 0.2 s crosses it. The further 3 s would
    // reveal a second departure started by the second press.
    h.RunFor(2.3, kFps);
    EXPECT_EQ(lobbyLoads, 0);
    h.RunFor(0.2, kFps);
    h.RunFor(3, kFps);
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_EQ(Plays(AudioManager::Instance()->yellowfun_exitSound), 1);
}

// The same fields as the green game's table; the unnamed namespace keeps the two types apart.
struct BonusCase {
    int bonus;
    bool popup;
    int picture;
    bool shower;
};

class YellowBonusScene : public YellowScene, public ::testing::WithParamInterface<BonusCase> {};

// Each bonus is played as a win of 45 on the staked number 2, so only the bonus differs between
// runs.
TEST_P(YellowBonusScene, AWinShowsThePopupPictureAndShowerOfItsBonus) {
    const BonusCase c = GetParam();
    answers[kWin] = WinAnswer("45", 2, c.bonus);
    PlayRoundOn(1, 2);
    EXPECT_EQ(game->bonusPopup->popup->GetObject().ActiveSelf(), c.popup);
    // The final picture is on show even for bonus 1, which opens no popup.
    EXPECT_TRUE(Bonus().finalBonus->GetObject().ActiveSelf());
    EXPECT_FALSE(Bonus().bonusAnimImg->ActiveSelf());
    EXPECT_EQ(Bonus().finalBonus->GetSprite(), Bonus().bonusImgs[static_cast<size_t>(c.picture)]);
    EXPECT_EQ(game->funGreenCoinAnimClass->Showing(), c.shower);
}

// Unlike in the green game, bonus 3 starts the shower here. 15 and 16 stand on either side of its
// upper limit: both open the popup with picture 0, but only 15 showers.
INSTANTIATE_TEST_SUITE_P(Bonuses, YellowBonusScene,
                         ::testing::Values(BonusCase{1, false, 0, false}, BonusCase{2, true, 1, true},
                                           BonusCase{3, true, 0, true}, BonusCase{4, true, 2, true},
                                           BonusCase{15, true, 0, true}, BonusCase{16, true, 0, false}),
                         [](const auto& info) { return "Bonus" + std::to_string(info.param.bonus); });

}  // namespace
