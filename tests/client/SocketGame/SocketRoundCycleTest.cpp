// The socket round cycle's decisions: the join table, the marks (also across a stalled frame), the one bet
// frame, the result and its grace, the settle and the refresh, the network error and the one way out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SocketCycleFixture.h"

namespace {

using namespace socketcycle;

// Joins a fresh cycle at several remaining times and checks which announcements, controls and
// subscription follow. The cycle returns its decisions as actions, so these tests look them up in
// a list, and they play the clock, the socket and the scheduler themselves by calling the On...
// methods.
TEST(SocketRoundCycle, JoinTable) {
    struct Case {
        float remaining;
        bool wait, placeBet, lastCall, noMoreBet, betting, subscribed;
    };
    // The samples bracket the changes: spots are closed at 6 and open at 8, and the call to place
    // bets is missing at 10.5 but made at 12. At 1.5 the player is told to wait and the clock is
    // not subscribed at all.
    const Case cases[] = {
        {1.5f, true, false, false, false, false, false}, {3, false, false, false, true, false, true},
        {6, false, false, false, false, false, true},    {8, false, false, true, false, true, true},
        {10.0f, false, false, false, false, true, true}, {10.5f, false, false, false, false, true, true},
        {12, false, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        Joined j(c.remaining);
        const SocketActions& a = j.log;
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(Has(a, SocketAction::Popup("wait")), c.wait);
        EXPECT_EQ(Has(a, SocketAction::Play(SocketSound::PlaceYourBet)), c.placeBet);
        EXPECT_EQ(Has(a, SocketAction::Dialogue("placebet")), c.placeBet);
        EXPECT_EQ(Has(a, SocketAction::Popup("lastcall")), c.lastCall);
        EXPECT_EQ(Has(a, SocketAction::Play(SocketSound::LastChance)), c.lastCall);
        EXPECT_EQ(Has(a, SocketAction::Popup("nomorebet")), c.noMoreBet);
        EXPECT_EQ(j.cycle.Controls().positions, c.betting);
        EXPECT_EQ(j.clock.subscribed, c.subscribed);
        // A late join hears no tick until the next round.
        if (c.wait) {
            EXPECT_TRUE(j.cycle.OnSecond(1).empty());
        }
    }
}

TEST(SocketRoundCycle, JoinSendsTheJoinFrameAndWaitsForTheServer) {
    // An empty rule, to show that the cycle can start and join without one.
    SocketRoundCycle::WinValuesRule none;
    FakeClock clock;
    SocketRoundCycle cycle(SocketRoundSettings::AndarBahar(), clock, none);
    cycle.Start(Entry());
    const SocketActions opened = cycle.OnOpened();
    ASSERT_EQ(Sent(opened).size(), 1u);
    EXPECT_NE(Sent(opened)[0].find("\"game_key\":\"key-1\""), std::string::npos);
    // The action carries a second text for the log, which must not hold the key. The size check
    // above guarantees that the find succeeds before its result is dereferenced.
    const auto log = std::ranges::find(opened, Kind::SendFrame, &SocketAction::kind)->log;
    EXPECT_EQ(log.find("key-1"), std::string::npos);
    // No join answer within the time-out: the panel, with the way out open.
    const SocketActions late = cycle.OnDelayed("joinTimeout");
    EXPECT_TRUE(HasKind(late, Kind::NetworkError));
    EXPECT_TRUE(cycle.Controls().close);
}

TEST(SocketRoundCycle, ClosingWithoutChipsSendsNothingAndKeepsTheWayOut) {
    Joined j(12);
    // Runs through second 5, where a round with chips would send its bet. With none on the table
    // the closing is still announced, but no bet is in play to hold the player.
    const SocketActions closing = j.Count(12, 5);
    EXPECT_TRUE(Sent(closing).empty());
    EXPECT_TRUE(Has(closing, SocketAction::Dialogue("nomorebet")));
    EXPECT_TRUE(j.cycle.Controls().close);
    EXPECT_FALSE(j.cycle.Controls().positions);
}

TEST(SocketRoundCycle, OneBetFramePerRound) {
    Joined j(12);
    // Two stakes of 10 make the total of 20 and take the credit from 1000 to 980, the balance
    // expected in the frame.
    j.Take(j.cycle.Place(22, 10));
    j.Take(j.cycle.Place(12, 10));
    const SocketActions closing = j.Count(12, 5);
    ASSERT_EQ(Sent(closing).size(), 1u);
    const std::string frame = Sent(closing)[0];
    EXPECT_NE(frame.find(R"("uniqid":41,"dev":2,"total_bet":20,"current_balance":980.0)"), std::string::npos);
    EXPECT_NE(frame.find(R"("stock_id":"s1","win_values":[)"), std::string::npos);
    EXPECT_FALSE(j.cycle.Controls().close);  // a sent bet is in play
    EXPECT_TRUE(j.cycle.Record().betSend);
    // The same second announced again after a re-anchoring sends nothing more.
    j.Take(j.cycle.OnText(Join(5, j.clock)));
    EXPECT_TRUE(Sent(j.Take(j.cycle.OnSecond(5))).empty());
    EXPECT_EQ(j.clock.subscriptions, 1);
}

TEST(SocketRoundCycle, MarksAFrameJumpsOverStillRun) {
    Joined j(12);
    j.Take(j.cycle.Place(23, 5));
    j.Take(j.cycle.OnSecond(12));
    // From 12 straight to 3: the last call and the bet both lie in between, and both must come out
    // of this one announcement, or a slow frame would lose the player's bet.
    const SocketActions jumped = j.Take(j.cycle.OnSecond(3));
    EXPECT_TRUE(Has(jumped, SocketAction::Popup("lastcall")));
    EXPECT_EQ(Sent(jumped).size(), 1u);
    // No result has arrived by the draw, so the cycle schedules a check 2 seconds later instead of
    // starting the show.
    const SocketActions draw = j.Take(j.cycle.OnSecond(0));
    EXPECT_TRUE(Has(draw, SocketAction::Schedule("waitAndThenStartCardShows", 2)));
}

TEST(SocketRoundCycle, ResultIsHeldUntilTheDrawOrItsGrace) {
    Joined j(12);
    // Stops at 1, so that the result below arrives before the draw; the other two cases count on
    // to 0.
    j.Count(12, 1);
    // Arriving before the draw: shown at the draw second.
    j.Take(j.cycle.OnText(Result(13, 0, 0)));
    EXPECT_TRUE(HasKind(j.Take(j.cycle.OnSecond(0)), Kind::StartShow));

    // Arriving 1.5 s after the draw: shown at the 2 s check.
    Joined late(12);
    late.Count(12, 0);
    // Once the draw has passed, the result is just stored. The scheduled check starts the show, so
    // it cannot start twice.
    EXPECT_FALSE(HasKind(late.Take(late.cycle.OnText(Result(13, 0, 0))), Kind::StartShow));
    EXPECT_TRUE(HasKind(late.Take(late.cycle.OnDelayed("waitAndThenStartCardShows")), Kind::StartShow));

    // None by then: the panel, the clock off, the socket closed.
    Joined none(12);
    none.Count(12, 0);
    const SocketActions failed = none.Take(none.cycle.OnDelayed("waitAndThenStartCardShows"));
    EXPECT_TRUE(HasKind(failed, Kind::NetworkError));
    EXPECT_TRUE(HasKind(failed, Kind::CloseSocket));
    EXPECT_FALSE(none.clock.subscribed);
    EXPECT_EQ(none.cycle.Phase(), SocketPhase::Failed);
}

// A result sent before the join belongs to no round of this player: the draw after the join must not
// show it nor credit its win.
TEST(SocketRoundCycle, AResultOrAcceptanceBeforeTheJoinIsIgnored) {
    // Built by hand because Joined sends the join frame at once, and here the result has to come
    // before it.
    gameData::ResetToDefaults();
    FakeClock clock;
    SocketRoundCycle cycle(SocketRoundSettings::AndarBahar(), clock);
    cycle.Start(Entry());
    cycle.OnOpened();
    cycle.OnText(Result(13, 19.5, 10, "[1,17,26]"));
    EXPECT_FALSE(HasKind(cycle.OnText(kBetPlaced), Kind::Schedule));
    cycle.OnText(Join(12, clock));
    // Ends at 1, so that the draw second can be checked on its own.
    for (int s = 12; s > 0; --s) cycle.OnSecond(s);
    EXPECT_FALSE(HasKind(cycle.OnSecond(0), Kind::StartShow));
    EXPECT_TRUE(HasKind(cycle.OnDelayed("waitAndThenStartCardShows"), Kind::NetworkError));
    // Nothing of the early result may remain: no win flag, no cards, no 19.5 on the credit and no
    // entry in the session's summary.
    EXPECT_FALSE(cycle.Record().winReceived);
    EXPECT_TRUE(cycle.DealtCards().empty());
    EXPECT_DOUBLE_EQ(cycle.Record().playerCredit, 1000);
    EXPECT_TRUE(gameData::gameSummaryWon.empty());
}

TEST(SocketRoundCycle, BetPlacedStoresAtOnceAndShowsBetOkLater) {
    Joined j(12);
    j.Take(j.cycle.Place(22, 10));
    j.Count(12, 5);
    // The acceptance stores the bet in the record at once; just the spoken confirmation waits 1.5
    // seconds. Code reading the record need not wait for the dialogue.
    const SocketActions placed = j.Take(j.cycle.OnText(kBetPlaced));
    EXPECT_TRUE(Has(placed, SocketAction::Schedule("ShowBetAcceptedMessage", 1.5)));
    EXPECT_EQ(j.cycle.Record().previousBetAmount, 10);
    EXPECT_EQ(j.cycle.Record().betArray[22], 10);
    EXPECT_EQ(j.cycle.OnDelayed("ShowBetAcceptedMessage"), SocketActions{SocketAction::Dialogue("betok")});
}

TEST(SocketRoundCycle, SettleCreditsTheWinOnceAndRefreshes) {
    Joined j(12);
    j.Take(j.cycle.Place(22, 10));
    j.Count(12, 1);
    j.Take(j.cycle.OnText(Result(13, 19.5, 10)));
    // The draw starts the show with the result already held. The win is credited when the show
    // reports its end, not when the frame arrives.
    j.Take(j.cycle.OnSecond(0));
    const SocketActions settled = j.Take(j.cycle.OnShowCompleted("Andar"));
    // 1000 less the stake of 10, plus the win of 19.5, is 1009.5. The second completion below
    // returns no actions and must leave that sum alone.
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 990 + 19.5);
    EXPECT_TRUE(Has(settled, SocketAction::Side("Andar")));
    EXPECT_TRUE(Has(settled, SocketAction::Schedule("delayedCallWithWin", 1)));
    EXPECT_TRUE(Has(settled, SocketAction::Schedule("serverDataUpdate", 1)));
    EXPECT_TRUE(j.cycle.OnShowCompleted("Andar").empty());
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 1009.5);
    // The credit is already booked by now; this delayed call shows the win, and the other one
    // starts the refresh.
    EXPECT_TRUE(Has(j.cycle.OnDelayed("delayedCallWithWin"), SocketAction::Win(19.5)));
    EXPECT_TRUE(HasKind(j.cycle.OnDelayed("serverDataUpdate"), Kind::StartRefresh));
    EXPECT_EQ(gameData::gameSummaryWon, std::vector<double>{19.5});
}

TEST(SocketRoundCycle, RefreshOutcomes) {
    struct Case {
        const char* body;
        // Empty means the player stays in the game. The check then looks for a leave action with
        // an empty scene name and expects not to find it.
        std::optional<std::string> scene;
        double credit;
    };
    // A good answer replaces the credit with the server's balance. The message "expired" leads to
    // the login; another refusal or an unreadable body leads to the lobby, with the credit left at
    // 1000.
    const Case cases[] = {
        {R"({"success":true,"balance":1234.5,"play_count":42})", std::nullopt, 1234.5},
        {R"({"success":false,"message":"expired"})", "Login", 1000},
        {R"({"success":false,"message":"nope"})", "Lobby", 1000},
        {"not json", "Lobby", 1000},
    };
    for (const Case& c : cases) {
        Joined j(12);
        const SocketActions a = j.cycle.OnRefreshAnswer(c.body);
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Has(a, SocketAction::LeaveFor(c.scene.value_or(""))), c.scene.has_value());
        EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, c.credit);
    }
    // A request that fails in transport ends like a bad answer.
    Joined failed(12);
    EXPECT_TRUE(Has(failed.cycle.OnRefreshFailed("timed out"), SocketAction::LeaveFor("Lobby")));
}

TEST(SocketRoundCycle, RefreshLandingInTheNextRoundKeepsThatRoundsStakes) {
    Joined j(12);
    j.Count(12, 0);
    j.Take(j.cycle.OnText(Result(13, 0, 0)));
    j.Take(j.cycle.OnDelayed("waitAndThenStartCardShows"));
    j.Take(j.cycle.OnShowCompleted("Bahar"));
    // The refresh starts in the old round, and its answer comes after the next round has begun and
    // taken a stake.
    j.Take(j.cycle.OnDelayed("serverDataUpdate"));
    j.Take(j.cycle.OnText(StartTimer()));
    j.Take(j.cycle.Place(5, 50));
    j.cycle.OnRefreshAnswer(R"({"success":true,"balance":900,"play_count":42})");
    // The server's 900 does not include the new stake of 50, so the cycle has to take it off
    // again: 900 - 50 = 850. Storing the balance as it came would give the player the stake back
    // while it lies on the table.
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 850);
    EXPECT_EQ(j.cycle.Record().totalBet, 50);
}

TEST(SocketRoundCycle, UnsentStakesGoBackWhenARoundStarts) {
    Joined j(12);
    j.Take(j.cycle.Place(3, 25));
    // The round ended without reaching the sending mark, so the 25 goes back and the credit
    // returns from 975 to 1000.
    j.Take(j.cycle.OnText(StartTimer()));
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 1000);
    // Stakes the closed socket refused are unsent too.
    j.Take(j.cycle.Place(3, 25));
    j.Take(j.cycle.OnSecond(30));
    j.Take(j.cycle.OnSecond(5));
    // The cycle did ask for the frame to be sent at second 5. Reporting that the socket refused it
    // makes the stake count as unsent, so it is returned as well.
    j.Take(j.cycle.OnBetSent(false));
    j.Take(j.cycle.OnText(StartTimer()));
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 1000);
}

// The family's betting is the game's setting: the popup variant tells a short balance by popup and
// dialogue and doubles to 2500; the roulette variant checks minima, reports by its text and offers Remove.
TEST(SocketRoundCycle, BettingFollowsTheVariantTheGameNames) {
    Joined popup(12, 6200);
    // Leaves 3200 of 6200, too little for the 5000 that follows. The later stake of 100 is
    // accepted, which shows that the refusal changed nothing.
    popup.Take(popup.cycle.Place(0, 3000));
    SocketActions refused = popup.Take(popup.cycle.Place(1, 5000));
    EXPECT_TRUE(Has(refused, SocketAction::Popup("topup")));
    EXPECT_TRUE(Has(refused, SocketAction::Dialogue("topup")));
    popup.Take(popup.cycle.Place(1, 100));
    // Position by position: 3000 is over the limit of 2500 and stays, while 100 becomes 200.
    popup.Take(popup.cycle.Double());
    EXPECT_EQ(popup.cycle.Book().Stake(0), 3000) << "above the double limit";
    EXPECT_EQ(popup.cycle.Book().Stake(1), 200);
    EXPECT_FALSE(popup.cycle.Controls().remove);

    SocketRoundSettings roulette;
    roulette.positions = 3;
    // The maxima and minima hold one entry per position, so their length follows `positions`.
    roulette.maxima = {100, 100, 100};
    roulette.minima = {10, 1, 1};
    roulette.betting = SpinBetVariant::Roulette();
    Joined table(12, 20, roulette);
    // 5 is under the minimum of 10 at position 0, and the popup's name carries that minimum.
    // Position 1 then takes 15 of the 20, so the last stake of 10 meets a balance of 5.
    EXPECT_TRUE(Has(table.cycle.Place(0, 5), SocketAction::Popup("minimum10")));
    table.Take(table.cycle.Place(1, 15));
    EXPECT_TRUE(table.cycle.Controls().remove);
    EXPECT_TRUE(Has(table.cycle.Place(2, 10), SocketAction::Message("TOP UP YOUR ACCOUNT")));
    EXPECT_EQ(table.cycle.Book().TotalBet(), 15);
}

TEST(SocketRoundCycle, RepeatedJoinOrJoinAfterStartSubscribesOnce) {
    Joined j(12);
    j.Take(j.cycle.OnText(Join(12, j.clock)));
    j.Take(j.cycle.OnText(StartTimer()));
    j.Take(j.cycle.OnText(Join(20, j.clock)));
    EXPECT_EQ(j.clock.subscriptions, 2);  // the join's, and the new round's after it unsubscribed
    EXPECT_TRUE(j.clock.subscribed);
    j.Take(j.cycle.Place(22, 10));
    // The seconds are announced by hand, so counting from 30 works although the last join set the
    // clock to 20.
    j.Count(30, 0);
    j.Take(j.cycle.OnText(Result(13, 19.5, 10)));
    j.Take(j.cycle.OnDelayed("waitAndThenStartCardShows"));
    j.Take(j.cycle.OnShowCompleted("Andar"));
    // A join frame after the settlement must not make the result payable again: the repeated
    // completion leaves the credit at 990 + 19.5.
    j.Take(j.cycle.OnText(Join(3, j.clock)));
    j.Take(j.cycle.OnShowCompleted("Andar"));
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 1009.5);
}

TEST(SocketRoundCycle, ARoundStartDuringTheShowCreditsTheResultOnce) {
    Joined j(12);
    j.Take(j.cycle.Place(22, 10));
    j.Count(12, 1);
    // Confirms the stake as sent. The round start below must therefore keep it, unlike the unsent
    // stakes that go back.
    j.Take(j.cycle.OnBetSent(true));
    j.Take(j.cycle.OnText(Result(13, 19.5, 10)));
    j.Take(j.cycle.OnSecond(0));
    // The new round cuts the show short, so the win is credited here and the refresh starts at
    // once rather than after a delay. The completion that still arrives from the old show must do
    // nothing.
    const SocketActions cut = j.Take(j.cycle.OnText(StartTimer()));
    EXPECT_TRUE(HasKind(cut, Kind::StartRefresh));
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 1009.5);
    EXPECT_TRUE(j.cycle.OnShowCompleted("Andar").empty());
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 1009.5);
}

TEST(SocketRoundCycle, SocketErrorWithABetDownLeavesAWayOut) {
    Joined j(12);
    j.Take(j.cycle.Place(22, 10));
    j.Count(12, 5);
    EXPECT_FALSE(j.cycle.Controls().close);
    // With a bet in play the way out is shut. The failure has to open it, as no result can come to
    // end the round.
    const SocketActions failed = j.Take(j.cycle.OnSocketError("reset by peer"));
    EXPECT_TRUE(HasKind(failed, Kind::NetworkError));
    EXPECT_TRUE(j.cycle.Controls().close);
    // The closed event that follows changes nothing more; nor do later frames.
    EXPECT_TRUE(j.cycle.OnSocketClosed(1006).empty());
    EXPECT_TRUE(j.cycle.OnText(StartTimer()).empty());
}

TEST(SocketRoundCycle, LeavingRunsOnce) {
    Joined j(12);
    // Leaving gives up the clock too. Other reasons to leave may still arrive in any order, and
    // each must return an empty list so that a second scene change does not start.
    const SocketActions first = j.cycle.ExitButton();
    EXPECT_TRUE(Has(first, SocketAction::Play(SocketSound::ButtonClick)));
    EXPECT_TRUE(Has(first, SocketAction::LeaveFor("Lobby")));
    EXPECT_FALSE(j.clock.subscribed);
    EXPECT_TRUE(j.cycle.ExitButton().empty());
    EXPECT_TRUE(j.cycle.SessionExpired().empty());
    EXPECT_TRUE(j.cycle.OnRefreshFailed("late").empty());
    EXPECT_TRUE(j.cycle.OnSocketClosed(1000).empty());
}

TEST(SocketRoundCycle, NoCreditAtARoundStartAsksForATopUp) {
    // With no credit at all the new round keeps the spots closed, but the info and the way out
    // stay usable.
    Joined j(12, 0);
    const SocketActions start = j.Take(j.cycle.OnText(StartTimer()));
    EXPECT_TRUE(Has(start, SocketAction::Popup("topup")));
    EXPECT_TRUE(Has(start, SocketAction::Dialogue("topup")));
    EXPECT_FALSE(j.cycle.Controls().positions);
    EXPECT_TRUE(j.cycle.Controls().info);
    EXPECT_TRUE(j.cycle.Controls().close);
}

TEST(SocketRoundCycle, HistoryFillsOnlyTheSlotsSent) {
    Joined j(12);
    // Eight numbers are cut to the first five. The sides sent here replace the join's [0,1]
    // completely: one value arrives, and the other slots read 0, including the one that held 1.
    j.cycle.OnText(R"({"messsage":"start_timer","history":[1,2,3,4,5,6,7,8],"sideHistory":[1]})");
    EXPECT_THAT(j.cycle.Record().historyWinNo, ::testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(j.cycle.Record().historySide, ::testing::ElementsAre(1, 0, 0, 0, 0));
}

}  // namespace
