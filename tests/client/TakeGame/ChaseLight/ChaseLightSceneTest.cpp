// The two chase-light games in their own scenes on the stepped clock, with a scripted server: the draw
// lights the drawn position and pulls it out at once on a loss, keeps it lit after a win, the bonus
// picture only shows the bonuses it has pictures for, the history labels of each game, Double's limits
// and the back key.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../TakeSceneSession.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/ChaseLight/dizirAviro.h"
#include "TakeGame/ChaseLight/zereduza.h"
#include "TakeGame/TakeWinResponse.h"
#include "client/Scenes/ChaseLightScene.h"
#include "platform/input/PointerInput.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

// Thirty steps a second are enough here, since these checks look at states after whole phases and
// not at single frames.
constexpr double kFps = 30;
using take_session::kWin;

// Builds the win answer with the drawn number and its bonus as the newest of ten history entries.
// The other entries are fixed: entry 1 has number 1 and bonus 1, entry 2 has number 2 and bonus 2.
std::string WinAnswer(int amount, int number, int bonus) {
    return R"({"success":true,"total_coupon_amount":)" + std::to_string(amount) + R"(,"win_number":)" +
           std::to_string(number) + R"(,"bonus":)" + std::to_string(bonus) + R"(,"history_number":[)" +
           std::to_string(number) + R"(,1,2,3,4,5,6,7,8,9],"history_bonus":[)" + std::to_string(bonus) +
           R"(,1,2,1,1,1,1,1,1,1]})";
}

// Each TEST_P below runs once per game. The parameter is true for Zereduza and false for
// DizirAviro.
class ChaseLightScene : public ::testing::TestWithParam<bool> {
protected:
    bool Zereduza() const { return GetParam(); }

    void SetUp() override {
        take_session::Enter(h, Zereduza() ? "G-9" : "G-10", 1000, answers);
        // Set before the scene loads, because the bonus picture shows this value on entry.
        gameData::bonus = 3;
        // An empty Lobby is enough for the back key to have a scene to go to.
        h.Register("Lobby", [](platform::Scene&) {});
        const std::string scene = Zereduza() ? "Zereduza" : "DizirAviro";
        h.Register(scene, Zereduza() ? scenes::BuildZereduzaScene : scenes::BuildDizirAviroScene);
        h.Load(scene);
        // Puts the draw 40 seconds ahead. The clock is set after the load and before the two
        // steps, so the game meets a running countdown in its first frames.
        TimeManager::Instance()->SyncClock(1000, 1040, 0);
        h.Step();
        h.Step();
        game = h.FindComponent<ChaseLightGame>(scene);
        ASSERT_NE(game, nullptr);
        // Fetched after the null check, as it is read through the game.
        chase = game->winAnimationController.Get();
    }

    void Click(platform::Object& object) {
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), &object));
    }
    // A position counts as lit when its first glow object is active.
    bool Lit(int position) const {
        return game->BetPosButtons[static_cast<size_t>(position)]->glow[0]->ActiveSelf();
    }
    // Stakes a chip of 10 on `position`, bets, and runs to the end of the draw's pulse.
    void PlayRoundOn(int position) {
        Click(game->Coins[2]->GetObject());
        Click(game->BetPosButtons[static_cast<size_t>(position)]->GetObject());
        Click(game->BetButton->GetObject());
        // Two waits in a row: up to 45 s for the draw to begin, which covers the 40 s countdown,
        // then up to 8 s for the spin to end. Lead-in, chase and pulse take about 6.7 s at most.
        ASSERT_TRUE(h.RunUntil([&] { return chase->playing(); }, 45, kFps));
        ASSERT_TRUE(h.RunUntil([&] { return !game->Cycle().Spinning(); }, 8, kFps));
    }

    platform::testing::TestHarness h;
    std::map<std::string, std::string> answers;
    ChaseLightGame* game = nullptr;
    ChaseWinAnimation* chase = nullptr;
};

TEST_P(ChaseLightScene, ALostRoundPutsTheDrawnLightOutAtOnce) {
    // No amount is won, and the drawn number 6 differs from the staked position 3, so a light left
    // on at 6 could come only from the draw.
    answers[kWin] = WinAnswer(0, 6, 1);
    PlayRoundOn(3);
    EXPECT_FALSE(Lit(6)) << "the loss resets every position, the drawn one too";
    EXPECT_EQ(game->msgTxt->GetText(), "MINIMUM BET IS 2") << "betting opens again";
    EXPECT_EQ(game->totalBetTxt->GetText(), "");
    // History pictures are indexed by the drawn number itself, and the newest result sits in box
    // 0.
    EXPECT_EQ(game->HistoryBox[0]->historyImage->GetSprite(), game->HistorySprites[6]);
}

TEST_P(ChaseLightScene, AWonRoundKeepsTheLightUntilTheHoldEndsAndOffersOnlyTake) {
    // The stake lies on the drawn position 3. Bonus 2 is chosen because it must bring both a
    // picture and the coin shower.
    answers[kWin] = WinAnswer(90, 3, 2);
    PlayRoundOn(3);
    EXPECT_TRUE(Lit(3));
    EXPECT_EQ(game->msgTxt->GetText(), "CONGRATULATIONS!!! YOU WIN.");
    EXPECT_TRUE(game->TakeButton->GetObject().ActiveSelf());
    EXPECT_TRUE(game->TakeButton->IsInteractable());
    EXPECT_FALSE(game->BetButton->GetObject().ActiveSelf()) << "Bet is hidden while Take is offered";
    EXPECT_EQ(game->totalWinTxt->GetText(), "90");
    EXPECT_TRUE(game->coinfallAnim->ActiveSelf());
    EXPECT_TRUE(game->coinfallAnim->GetComponent<funGreenCoinAnim>()->Showing())
        << "bonus 2 brings the shower";
    EXPECT_TRUE(game->bonusAnimClass->bonusImage->GetObject().ActiveSelf());
    // Bonus pictures start at bonus 1, so bonus 2 is found at index 1.
    EXPECT_EQ(game->bonusAnimClass->bonusImage->GetSprite(), game->bonusAnimClass->bonusSprites[1]);
    if (Zereduza()) {
        EXPECT_GT(game->popper->PieceCount(), 0u) << "confetti on every win";
    }
    // The round helper returns at the end of the pulse, where the 1.5 s hold begins. After 1.3 s
    // the light is still held; 0.4 s more makes 1.7 s, past the end.
    h.RunFor(1.3, kFps);
    EXPECT_TRUE(Lit(3));
    h.RunFor(0.4, kFps);
    EXPECT_FALSE(Lit(3));
}

TEST_P(ChaseLightScene, TheBonusPictureShowsOnlyBonusesItHasPicturesFor) {
    ChaseBonusPicture& bonus = *game->bonusAnimClass;
    // The fixture enters with bonus 3, whose picture is at index 2.
    EXPECT_EQ(bonus.bonusImage->GetSprite(), bonus.bonusSprites[2]) << "the entry's last bonus";
    // Each pair is a bonus and the picture index expected for it, with -1 for a hidden picture.
    // The ten pictures cover bonuses 1 to 10, so 0, 11 and -2 show nothing.
    for (auto [value, picture] : {std::pair{0, -1}, {1, 0}, {10, 9}, {11, -1}, {-2, -1}}) {
        bonus.startBonusAnim();
        // The animation is left running for a while, so stopping it has to replace or hide a
        // picture that was changing.
        h.RunFor(0.7, kFps);
        bonus.stopBonusAnim(value);
        EXPECT_EQ(bonus.bonusImage->GetObject().ActiveSelf(), picture >= 0) << value;
        if (picture >= 0) {
            EXPECT_EQ(bonus.bonusImage->GetSprite(), bonus.bonusSprites[static_cast<size_t>(picture)]);
        }
        // The still picture follows the same range rule as the end of the animation, and must
        // leave isPlaying false.
        bonus.showLastBonus(value);
        EXPECT_EQ(bonus.bonusImage->GetObject().ActiveSelf(), picture >= 0) << value;
        EXPECT_FALSE(bonus.isPlaying);
    }
}

TEST_P(ChaseLightScene, HistoryCellsLabelTheBonusAndWhereTheGameHasItThePosition) {
    // These are the highest numbers of the two games, so the label of the last position is
    // covered.
    answers[kWin] = WinAnswer(0, Zereduza() ? 11 : 9, 1);
    PlayRoundOn(0);
    // Entries 0 and 1 carry bonus 1 and 1, entry 2 bonus 2.
    EXPECT_EQ(game->HistoryBox[0]->txtBonus->GetText(), Zereduza() ? "1x" : "");
    EXPECT_EQ(game->HistoryBox[2]->txtBonus->GetText(), "2x");
    if (Zereduza()) {
        // Position labels count from one: result 11 reads 12, and the fixed history entry 1 reads
        // 2.
        EXPECT_EQ(game->HistoryBox[0]->txtPos->GetText(), "12");
        EXPECT_EQ(game->HistoryBox[1]->txtPos->GetText(), "2");
    } else {
        // DizirAviro's cells have no position text, so the reference must be tested before use.
        EXPECT_FALSE(game->HistoryBox[0]->txtPos);
    }
}

TEST_P(ChaseLightScene, DoubleStopsAtItsLimitAndIsOffWhenTheCreditIsShort) {
    ASSERT_EQ(game->Cycle().Phase(), TakePhase::Open);
    TakeBetBook& book = game->Cycle().Book();
    // The book is driven directly to reach amounts that would take many chips. After both stakes
    // the credit is 14999 against a total of 5001, so it is the limit and not the credit that
    // decides the first Double.
    book.SetBalance(20000);
    book.Place(0, 2500);
    book.Place(1, 2501);
    game->DoubleButtonClick();
    // 2500 doubles to exactly 5000, the limit. 2501 would become 5002 and is left alone, not cut
    // down to the limit.
    EXPECT_EQ(book.Stake(0), 5000);
    EXPECT_EQ(book.Stake(1), 2501);
    // One position at its limit does not switch Double off; the short credit below does.
    EXPECT_TRUE(game->DoubleButton->IsInteractable());
    book.Place(2, 5000);  // the credit, 7499, is now short of the total, 12501
    game->DoubleButtonClick();
    EXPECT_EQ(book.Stake(2), 5000);
    // 5000 + 2501 + 5000. With the credit short, Double changes no stake, not even one that could
    // be afforded alone.
    EXPECT_EQ(book.TotalBet(), 12501);
    EXPECT_FALSE(game->DoubleButton->IsInteractable());
    EXPECT_TRUE(game->CancelBetButton->IsInteractable());
}

TEST_P(ChaseLightScene, TheBackKeyLeadsToTheLobby) {
    platform::PointerInput::Of(h.GetEngine()).PressBackKey();
    // The scene change is given two steps to take effect before the active scene is read.
    h.Step();
    h.Step();
    EXPECT_EQ(h.ActiveScene(), "Lobby");
}

// The second argument names the instances after the games, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Games, ChaseLightScene, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Zereduza" : "DizirAviro"; });

// A number, bonus or history entry the game has no picture for is a malformed answer, never an index.
TEST(ChaseLightAnswers, AResultTheGameCannotShowIsUnreadable) {
    // The settings are named locals because the cases below keep references to them.
    const TakeRoundSettings dizir = TakeRoundSettings::DizirAviro(), zereduza = TakeRoundSettings::Zereduza();
    struct Case {
        const TakeRoundSettings& game;
        std::string body;
        bool readable;
    };
    // The rows stand on both sides of each bound: numbers up to 9 or 11 and bonuses 1 to 10. A
    // history entry of -1 is accepted in the last row, as is an empty bonus history, so in the
    // DizirAviro row with [1,-1,10] it is the 10 that spoils the answer.
    const Case cases[] = {
        {dizir, WinAnswer(0, 9, 10), true},
        {dizir, WinAnswer(0, 10, 1), false},
        {zereduza, WinAnswer(0, 11, 1), true},
        {zereduza, WinAnswer(0, 12, 1), false},
        {dizir, WinAnswer(0, 3, 11), false},
        {dizir, WinAnswer(0, 3, 0), false},
        {dizir, R"({"success":true,"win_number":1,"bonus":1,"history_number":[1,-1,10],"history_bonus":[]})",
         false},
        {zereduza, R"({"success":true,"win_number":1,"bonus":1,"history_number":[11,-1],"history_bonus":[]})",
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakeWinResponse::Parse(c.body, c.game).answer.Ok(), c.readable) << c.body;
}

}  // namespace
