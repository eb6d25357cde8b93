// Whole take rounds against the local game server on one stepped clock: login, the lobby, the game entry,
// then the double-zero roulette's controller on a three-spot table whose rules the server shares. Chips
// go at the 10 s mark or by the Bet button, the result at the 5 s mark (or after polls on hold), the win
// is taken, and the balances of both ends must then agree to the cent; a failing bet route ends in the
// lobby, which shows the server's balance.
#include <gtest/gtest.h>

#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "Shell/lobby.h"
#include "Shell/login.h"
#include "ShellScenes.h"
#include "TakeFixtureGame.h"
#include "devserver/RoundClock.h"
#include "devserver/ServerPaths.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Scene.h"
#include "platform/testing/UiTesting.h"

namespace {

using devserver::RouteFault;
namespace paths = devserver::paths;

// Kept with cents so that rounding in either end's sums would show in the comparisons.
constexpr double kStartBalance = 1234.56;
// No test here picks a chip, so each click stakes the value the game starts with; that value has
// to be 5 for the sums below to hold.
constexpr int kChip = 5;

// The game list is replaced with this one game, whose rules come from the same Table() as the
// scene, so a change to the spots reaches both ends.
devserver::ServerSettings FixtureServer() {
    devserver::ServerSettings settings;
    settings.takeGames = {e2e::TakeFixtureGame::ServerRules()};
    return settings;
}

class TakeRoundE2E : public e2e::ShellSession {
protected:
    TakeRoundE2E() : ShellSession(FixtureServer()) {}

    void SetUp() override {
        // Set before the login, so the client's credit starts from this figure too.
        h.Server().Players().SetBalance("demo", kStartBalance);
        // The builder runs when the game scene is entered, not here, and again at a second entry;
        // until then fixture.game is null.
        ASSERT_TRUE(StartAtLogin("AmericanFunRlt",
                                 [this](platform::Scene& s) { fixture = e2e::TakeFixtureGame::Build(s); }));
        LogIn("demo", "demo123");
        ASSERT_NE(LobbyReady(), nullptr);
    }

    // Worked out from the stepped frame clock and the server's own round length, so it can be
    // asked before the game and its client clock exist.
    int ServerSecondsLeft() {
        return devserver::RoundClock::At(platform::FrameClock::Main().UtcUnixMillis(),
                                         h.Server().Settings().roundSeconds)
            .secondsLeft;
    }

    // Enters the game from the lobby early enough in a round to bet before its 10 s mark.
    void EnterGame(TakePhase expected = TakePhase::Open) {
        // With 25 s left, for example, the wait runs over into the next round until its count has
        // come down to 50.
        ASSERT_TRUE(h.RunUntil([&] { return ServerSecondsLeft() >= 30 && ServerSecondsLeft() <= 50; }, 60));
        ASSERT_TRUE(ShellSession::EnterGame("Btn_zeduruzedar2", "AmericanFunRlt"));
        ASSERT_NE(fixture.game, nullptr);
        ASSERT_EQ(fixture.game->Cycle().Phase(), expected) << Message();
    }

    // Raises the click event itself, one chip a time, without the enabled check that Press makes.
    // The spot index follows the order of Table().
    void Place(size_t spot, int chips) {
        platform::Button* button = fixture.game->BetPosButtons[spot]->PositionButton();
        for (int i = 0; i < chips; ++i) button->OnPointerClick().Raise(platform::PointerEventData{});
    }

    // A press reaches the controller only through an enabled button, as on the screen.
    static bool Press(const platform::Ref<platform::Button>& button) {
        // False means that no event was raised, which the tests use to show that a button is
        // disabled.
        if (!button || !button->IsInteractable() || !button->GetObject().ActiveInHierarchy()) return false;
        button->OnClick().Raise(*button);
        return true;
    }

    bool RunToOutcome() {
        // Both waits are needed: before the wheel starts the cycle is not spinning either, so the
        // second alone would end at once. Its 9 s cover the wheel's turn of 8 s.
        return h.RunUntil([&] { return !fixture.wheel->spins.empty(); }, 70) &&
               h.RunUntil([&] { return !fixture.game->Cycle().Spinning(); }, 9);
    }

    // Takes the waiting win and lets the claim and the take animation end.
    void TakeTheWin() {
        ASSERT_TRUE(Press(fixture.game->TakeButton));
        // No frame passes between the two presses, so the first one has to disable the button by
        // itself.
        EXPECT_FALSE(Press(fixture.game->TakeButton)) << "Take stays disabled while the claim runs";
        ASSERT_TRUE(h.RunUntil([&] { return gameData::winAmount == 0; }, 3));
        h.RunFor(0.6);
        // The log counts from the server's start, so this also rules out a claim made earlier in
        // the test.
        EXPECT_EQ(h.Server().Requests().ForPath(paths::kTakeClaim).size(), 1u);
    }

    // Checks the server first, then the client's credit against it, then the label. After 15
    // staked and 20 won all three stand at 1239.56.
    void ExpectBalancesAgree(double serverBalance) {
        EXPECT_EQ(ServerBalance(), serverBalance);
        EXPECT_EQ(gameData::playerCredit, ServerBalance());
        EXPECT_EQ(fixture.game->balanceTxt->GetText(),
                  platform::NumberFormat::Format(ServerBalance(), "0.00"));
    }

    size_t Sent(std::string_view path) { return h.Server().Requests().ForPath(path).size(); }
    std::string Message() { return fixture.game ? fixture.game->msgTxt->GetText() : "<no game>"; }
    int ClientSecond() { return TimeManager::Instance()->CurrentSecond(); }

    // Holds plain pointers into the entered scene, so they are of no use once that scene is left.
    e2e::TakeFixtureGame fixture;
};

TEST_F(TakeRoundE2E, ChipsGoAtTheCloseMarkTheResultAtFiveAndTheWinTakenLeavesBothBalancesEqual) {
    EnterGame();
    Place(e2e::TakeFixtureGame::kRed, 2);
    Place(e2e::TakeFixtureGame::kSeventeen, 1);
    // The client takes the chips off its own credit as they are placed: 1234.56 - 15 = 1219.56.
    // The tolerance allows for rounding in the repeated subtraction.
    EXPECT_NEAR(gameData::playerCredit, kStartBalance - 3 * kChip, 1e-9);
    EXPECT_EQ(ServerBalance(), kStartBalance) << "stakes stay local until sent";

    // At most 50 s are left on entry, so the 10 s mark is no more than 40 s away.
    ASSERT_TRUE(h.RunUntil([&] { return Sent(paths::kTakeBet) > 0; }, 50));
    EXPECT_EQ(ClientSecond(), 10);
    EXPECT_EQ(Sent(paths::kTimeAdjust), 1u) << "one clock request at 30 s, though 30 is announced again";
    // The request is logged before its answer reaches the client, so the charge is checked only
    // after the acceptance.
    ASSERT_TRUE(h.RunUntil([&] { return gameData::betAccepted; }, 1));
    EXPECT_EQ(ServerBalance(), kStartBalance - 3 * kChip);
    ASSERT_TRUE(h.RunUntil([&] { return Sent(paths::kTakeWin) > 0; }, 6));
    EXPECT_EQ(ClientSecond(), 5);

    ASSERT_TRUE(RunToOutcome());
    // Counted again after the stop, to show that no further poll followed the one at 5 s.
    EXPECT_EQ(Sent(paths::kTakeWin), 1u);
    ASSERT_EQ(fixture.game->Cycle().Phase(), TakePhase::WinWaiting) << Message();
    EXPECT_EQ(Message(), "Congratulation!!! You Win.");
    const double win = gameData::winAmount;
    // The win includes the stake: 17 pays 36 x 5 = 180 for its one chip, and any other number
    // counts as Red's and pays 2 x 10 = 20 for its two.
    EXPECT_EQ(win, fixture.wheel->spins.front() == 17 ? 36 * kChip : 2 * 2 * kChip);
    EXPECT_EQ(fixture.game->totalWinTxt->GetText(), platform::NumberFormat::Shortest(win));

    TakeTheWin();
    ExpectBalancesAgree(kStartBalance - 3 * kChip + win);
    EXPECT_EQ(Sent(paths::kTakeBet), 1u);
}

TEST_F(TakeRoundE2E, ABetSentByTheBetButtonIsNotSentAgainAtTheCloseMark) {
    EnterGame();
    Place(e2e::TakeFixtureGame::kRed, 1);
    Place(e2e::TakeFixtureGame::kSeventeen, 1);
    ASSERT_TRUE(Press(fixture.game->BetButton));
    ASSERT_TRUE(h.RunUntil([&] { return gameData::betAccepted; }, 2));
    // Still ahead of the close mark, so it was the button that sent the bet.
    EXPECT_GT(ClientSecond(), 10);
    EXPECT_EQ(Message(), "Bet Accepted");
    EXPECT_EQ(ServerBalance(), kStartBalance - 2 * kChip);
    EXPECT_FALSE(Press(fixture.game->BetButton)) << "every control is off once the bet is sent";

    ASSERT_TRUE(RunToOutcome());
    // The round has passed the 10 s mark by now, so a second sending would be in the count.
    EXPECT_EQ(Sent(paths::kTakeBet), 1u);
    const double win = gameData::winAmount;
    // With both spots staked no number can lose: 17 brings 180, any other 10.
    ASSERT_GT(win, 0) << Message();
    TakeTheWin();
    ExpectBalancesAgree(kStartBalance - 2 * kChip + win);
}

TEST_F(TakeRoundE2E, AWinLeftForTheLobbyWaitsAtReEntryAndIsPaidOnce) {
    EnterGame();
    Place(e2e::TakeFixtureGame::kRed, 1);
    Place(e2e::TakeFixtureGame::kSeventeen, 1);
    ASSERT_TRUE(RunToOutcome());
    const double win = gameData::winAmount;
    ASSERT_GT(win, 0) << Message();
    fixture.game->exitButton_clicked();
    ASSERT_NE(LobbyReady(), nullptr);
    // The stakes are paid but the win is not yet credited: 1234.56 - 10 = 1224.56.
    EXPECT_EQ(gameData::playerCredit, kStartBalance - 2 * kChip);

    // Drops the pointers into the scene just left, so the null check in EnterGame proves that the
    // scene was built anew.
    fixture = {};
    EnterGame(TakePhase::WinWaiting);
    EXPECT_EQ(Message(), "Take The Winning Points To Make Next Bets");
    EXPECT_EQ(gameData::winAmount, win);
    // The stakes come back with the win, so Red shows its chip even if 17 was drawn.
    EXPECT_EQ(fixture.game->BetPosButtons[e2e::TakeFixtureGame::kRed]->BetVal, kChip);
    EXPECT_FALSE(Press(fixture.game->BetButton));
    TakeTheWin();
    ExpectBalancesAgree(kStartBalance - 2 * kChip + win);
    EXPECT_EQ(fixture.game->Cycle().Phase(), TakePhase::Open);
}

TEST_F(TakeRoundE2E, ARoundWithNoStakeStillDrawsAndChargesNothing) {
    EnterGame();
    ASSERT_TRUE(RunToOutcome());
    EXPECT_EQ(Sent(paths::kTakeBet), 0u);
    // The result is asked for without a bet as well, since the wheel needs a number to stop on.
    EXPECT_EQ(Sent(paths::kTakeWin), 1u);
    EXPECT_EQ(fixture.wheel->spins.size(), 1u);
    // The lost round is cleared with 52 s left, so the next round's bets open at once.
    EXPECT_EQ(fixture.game->Cycle().Phase(), TakePhase::Open);
    EXPECT_EQ(Message(), "Please Bet to Start Game . Minimum Bet = 1");
    EXPECT_EQ(gameData::winAmount, 0);
    ExpectBalancesAgree(kStartBalance);
}

TEST_F(TakeRoundE2E, AResultOnHoldThreeTimesArrivesOnTheFourthPoll) {
    // The first three polls are answered with a hold and the fourth with the result, hence the
    // four requests counted below.
    h.Server().Faults().Set(paths::kTakeWin, RouteFault::OnHold(3));
    EnterGame();
    Place(e2e::TakeFixtureGame::kRed, 1);
    Place(e2e::TakeFixtureGame::kSeventeen, 1);
    ASSERT_TRUE(RunToOutcome());
    EXPECT_EQ(Sent(paths::kTakeWin), 4u);
    // A hold is no failure: the client keeps polling and stays in the game, unlike the failing bet
    // route in the next test.
    EXPECT_EQ(h.ActiveScene(), "AmericanFunRlt");
    const double win = gameData::winAmount;
    ASSERT_GT(win, 0) << Message();
    TakeTheWin();
    ExpectBalancesAgree(kStartBalance - 2 * kChip + win);
}

TEST_F(TakeRoundE2E, ABetRouteFailingThreeTimesEndsInTheLobbyShowingTheServersBalance) {
    h.Server().Faults().Set(paths::kTakeBet, RouteFault::Status(500, R"({"success":false})"));
    EnterGame();
    Place(e2e::TakeFixtureGame::kRed, 3);
    ASSERT_TRUE(Press(fixture.game->BetButton));
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Lobby"; }, 5));
    // The first sending and two more tries; after the third failure the client leaves for the
    // lobby.
    EXPECT_EQ(Sent(paths::kTakeBet), 3u);
    // Read as soon as the lobby is the active scene, before LobbyReady lets it load the balance:
    // 1234.56 - 15 = 1219.56.
    EXPECT_EQ(gameData::playerCredit, kStartBalance - 3 * kChip)
        << "the chips stand deducted until the lobby";
    lobby* screen = LobbyReady();
    ASSERT_NE(screen, nullptr);
    // The failed requests charged nothing, so the lobby brings the three chips back to the credit.
    EXPECT_EQ(ServerBalance(), kStartBalance);
    EXPECT_EQ(gameData::playerCredit, kStartBalance);
    EXPECT_EQ(screen->playerBalanceTxt->GetText(), platform::NumberFormat::Shortest(kStartBalance));
}

}  // namespace
