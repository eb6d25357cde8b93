// The take round cycle's decisions: the restore cases, the marks (also across a stalled frame), the draw,
// the take and the ways out, on a three-position table.
#include <gtest/gtest.h>

#include <functional>

#include "TakeCycleFixture.h"
#include "TakeGame/TakeButtonRules.h"

namespace {

using namespace takecycle;

// Plays a TakeRoundCycle by hand and checks the steps it returns together with its phase, record
// and book. No clock runs: a test enters the cycle, announces the seconds through OnSecondMark and
// hands in the bet, result, claim and resync answers itself. Order matters, because unsent chips
// go at the 10 s mark, the result is fetched at 5 s and the draw comes at 0. ButtonsOf works the
// buttons out anew from the book's round state and the betting state, so call it again after each
// step.
TakeButtonStates ButtonsOf(const TakeRoundCycle& cycle) {
    return TakeButtonRules::For(cycle.Book().RoundState(), cycle.Betting());
}

// Entered with 20 s left, this round's bet of 15 accepted and a win of `win` waiting (0: none).
TakeRoundCycle WithAcceptedBet(double win, float remaining = 20) {
    TakeRoundCycle cycle = Cycle();
    TakeEntry e = Entry(remaining);
    e.totalBet = e.previousBetAmount = 15;
    e.betAccepted = e.betSend = true;
    // The stakes on the three positions add up to the 15 given as the total bet; keep the two in
    // step.
    e.betArray = {5, 0, 10};
    e.winAmount = win;
    cycle.Enter(e);
    return cycle;
}

TEST(TakeRoundCycle, RestoreCases) {
    struct Case {
        const char* what;
        float remaining;
        int totalBet;
        double win;
        double credit;
        TakePhase phase;
        std::optional<std::string> message;
        bool fetch;
    };
    // The expected texts come from the default messages, so rewording a message does not break
    // these rows.
    const TakeMessages m;
    // The rows sit on the limits. Entering opens the table at 11.5 s but not at 11 s, and at 5 s
    // it goes straight to the fetch. At 11 s no message is written, as the table is neither open
    // nor past its close mark. A waiting win outranks all of this: even at 4 s it holds back the
    // fetch.
    const Case cases[] = {
        {"no bet, 12 s left", 12, 0, 0, 100, TakePhase::Open, m.bettingOpen, false},
        {"no bet, 11.5 s left", 11.5f, 0, 0, 100, TakePhase::Open, m.bettingOpen, false},
        {"no bet, 11 s left", 11, 0, 0, 100, TakePhase::Closed, std::nullopt, false},
        {"no bet, 5 s left", 5, 0, 0, 100, TakePhase::Fetching, m.noMoreBet, true},
        {"no bet and no credit", 30, 0, 0, 0, TakePhase::Closed, m.topUp, false},
        {"an accepted bet", 20, 15, 0, 100, TakePhase::Accepted, m.betAccepted, false},
        {"an accepted bet, 4 s left", 4, 15, 0, 100, TakePhase::Fetching, m.noMoreBet, true},
        {"a win waits on an accepted bet", 4, 15, 150, 100, TakePhase::WinWaiting, m.takeToBet, false},
        {"a win waits, no bet this round", 20, 0, 150, 100, TakePhase::WinWaiting, m.takeToBet, false},
    };
    for (const Case& c : cases) {
        TakeRoundCycle cycle = Cycle();
        TakeEntry e = Entry(c.remaining, c.credit);
        e.totalBet = e.previousBetAmount = c.totalBet;
        e.betAccepted = e.betSend = c.totalBet >= 1;  // as the loader sets them
        e.betArray = {5, 0, 10};
        e.winAmount = c.win;
        e.winNumber = 17;
        TakeActions out = cycle.Enter(e);
        EXPECT_EQ(cycle.Phase(), c.phase) << c.what;
        EXPECT_EQ(LastMessage(out), c.message) << c.what;
        EXPECT_EQ(Has(out, Kind::FetchResult), c.fetch) << c.what;
        // Putting the wheel on the last winning number has to be the first step, ahead of messages
        // and fetches.
        EXPECT_EQ(out.front(), TakeAction::Rest(17)) << c.what;
        // Rows without a bet carry the same 5, 0, 10 array, so a total of 0 shows that those
        // stakes are not restored.
        EXPECT_EQ(cycle.Book().TotalBet(), c.totalBet) << c.what;
        EXPECT_EQ(cycle.Record().playerCredit, c.credit) << c.what;
        // Take depends on the waiting win alone here: it is enabled in the row that has a win but
        // no bet this round.
        EXPECT_EQ(ButtonsOf(cycle).take.enabled, c.win > 0) << c.what;
        // A waiting win holds the cycle: no fetch at 5 s either.
        if (c.win > 0) {
            EXPECT_FALSE(Has(cycle.OnSecondMark(5), Kind::FetchResult)) << c.what;
        }
    }
}

TEST(TakeRoundCycle, ARoundOf15SecondsOrLessIsRefusedAtEntry) {
    for (int seconds : {15, 0, -3}) {
        TakeRoundCycle cycle = Cycle();
        TakeEntry e = Entry(12);
        e.totalGameTime = seconds;
        EXPECT_EQ(LeavesFor(cycle.Enter(e)), "Lobby") << seconds;
    }
    TakeRoundCycle cycle = Cycle();
    TakeEntry e = Entry(12);
    // 16 is the shortest round admitted. The time left stays at 12 in both parts, so the round's
    // length alone decides.
    e.totalGameTime = 16;
    EXPECT_FALSE(LeavesFor(cycle.Enter(e)));
}

TEST(TakeRoundCycle, AWinWaitingWithBothBetFlagsFalseIsTakenAndTheRoundGoesOn) {
    TakeRoundCycle cycle = Cycle();
    TakeEntry e = Entry(20);
    e.winAmount = 150;  // from an earlier round; nothing staked in this one, so the loader set no flag
    cycle.Enter(e);
    ASSERT_TRUE(Has(cycle.TakeButton(), Kind::StartTake));
    // The answer's balance replaces the credit of 100 and clears the win, which frees the cycle to
    // follow the marks again.
    cycle.OnClaimAnswer(ClaimBody(250), 0.2);
    EXPECT_EQ(cycle.Record().playerCredit, 250);
    EXPECT_EQ(cycle.Record().winAmount, 0);
    EXPECT_EQ(cycle.Phase(), TakePhase::Open);  // 20 s left: the next bets are welcome
    EXPECT_EQ(LastMessage(cycle.OnSecondMark(10)), TakeMessages{}.noMoreBet);
    // The result is fetched even though nothing was staked in this round, since the wheel is drawn
    // for every round.
    EXPECT_TRUE(Has(cycle.OnSecondMark(5), Kind::FetchResult));
}

TEST(TakeRoundCycle, EnteringLateKeepsTheTableClosedAndTheCloseMarkSaysNoMoreBet) {
    TakeRoundCycle cycle = Cycle();
    // 10.4 s is too late to open the table, yet both the 11 s and the 10 s mark can still be
    // announced after this entry.
    cycle.Enter(Entry(10.4f));
    EXPECT_FALSE(cycle.Book().Place(0, 5).changed);
    EXPECT_FALSE(Has(cycle.OnSecondMark(11), Kind::Message)) << "11 s announced: the table stays as it is";
    // Tried again after the 11 s mark, to show that the mark did not open the table.
    EXPECT_FALSE(cycle.Book().Place(0, 5).changed);
    TakeActions ten = cycle.OnSecondMark(10);
    EXPECT_EQ(LastMessage(ten), TakeMessages{}.noMoreBet);
    EXPECT_FALSE(Has(ten, Kind::SendBet));
}

TEST(TakeRoundCycle, UnsentChipsGoAtTheCloseMarkAndChipsSentByTheBetButtonDoNot) {
    for (bool byButton : {false, true}) {
        TakeRoundCycle cycle = Cycle();
        cycle.Enter(Entry(20));
        ASSERT_TRUE(cycle.Book().Place(1, 5).changed);
        // Counts the sends of the button and of the marks together, so a bet sent by both would
        // show up as 2.
        size_t sends = 0;
        if (byButton) {
            TakeActions pressed = cycle.BetButton();
            EXPECT_TRUE(Plays(pressed, TakeSound::ButtonClick));
            sends += CountOf(pressed, Kind::SendBet);
            EXPECT_EQ(LastMessage(cycle.OnBetAnswer(R"({"success":true})")), TakeMessages{}.betAccepted);
            EXPECT_TRUE(cycle.BetButton().empty());  // accepted: nothing more to send
        }
        // Runs one second past the close mark at 10, so a repeated send just after it would be
        // counted too.
        for (int s = 19; s >= 9; --s) sends += CountOf(cycle.OnSecondMark(s), Kind::SendBet);
        EXPECT_EQ(sends, 1u) << (byButton ? "by the button" : "at the mark");
        // On the path through the mark no answer was handed in, so betSend is set by the sending
        // itself and not by the server's acceptance.
        EXPECT_TRUE(cycle.Record().betSend);
    }
}

TEST(TakeRoundCycle, AStalledFrameLosesNeitherTheSendNorTheFetchNorTheDraw) {
    TakeRoundCycle cycle = Cycle();
    cycle.Enter(Entry(14));
    ASSERT_TRUE(cycle.Book().Place(0, 5).changed);
    cycle.OnSecondMark(14);
    // A mark counts when the clock passes it, not only when it is announced: 14 to 8 passes 10,
    // and 8 to 3 below passes 5.
    TakeActions overTen = cycle.OnSecondMark(8);  // 13..9 never announced
    EXPECT_EQ(CountOf(overTen, Kind::SendBet), 1u);
    cycle.OnBetAnswer(R"({"success":true})");
    TakeActions overFive = cycle.OnSecondMark(3);
    EXPECT_EQ(CountOf(overFive, Kind::FetchResult), 1u);
    // With the result in before 0, the draw can start the wheel at once.
    cycle.OnResultArrived(Result(7, 0));
    TakeActions overZero = cycle.OnSecondMark(0);
    EXPECT_TRUE(Has(overZero, Kind::StartSpin));
    EXPECT_TRUE(Has(overZero, Kind::RestartClock));
}

TEST(TakeRoundCycle, AStallOverEveryMarkRunsThemInOrder) {
    TakeRoundCycle cycle = Cycle();
    cycle.Enter(Entry(14));
    ASSERT_TRUE(cycle.Book().Place(0, 5).changed);
    cycle.OnSecondMark(14);
    // One jump from 14 to 0 passes the marks at 10, 5 and 0, so a single list has to hold the
    // send, the fetch and the clock's restart in that order.
    TakeActions out = cycle.OnSecondMark(0);
    // Gives the index of the first step of a kind; a kind that is absent gives out.size().
    auto at = [&out](Kind kind) {
        return std::ranges::find_if(out, [kind](const TakeAction& a) { return a.kind == kind; }) -
               out.begin();
    };
    EXPECT_LT(at(Kind::SendBet), at(Kind::FetchResult));
    EXPECT_LT(at(Kind::FetchResult), at(Kind::RestartClock));
    EXPECT_TRUE(cycle.Record().wheelRotationWait);  // no result yet: the wheel spins when it comes
    EXPECT_TRUE(Has(cycle.OnResultArrived(Result(7, 0)), Kind::StartSpin));
}

TEST(TakeRoundCycle, NoMarkStartsASecondSendOrFetchWhileOneRuns) {
    TakeRoundCycle cycle = Cycle();
    cycle.Enter(Entry(14));
    ASSERT_TRUE(cycle.Book().Place(0, 5).changed);
    // No bet answer is handed in after this, so the send counts as still running through the
    // repeated marks below.
    EXPECT_EQ(CountOf(cycle.OnSecondMark(10), Kind::SendBet), 1u);
    EXPECT_FALSE(Has(cycle.OnSecondMark(10), Kind::SendBet));  // announced again after a re-anchoring
    EXPECT_FALSE(Has(cycle.OnSecondMark(11), Kind::SendBet));  // moved back up
    EXPECT_FALSE(Has(cycle.OnSecondMark(10), Kind::SendBet));

    TakeRoundCycle late = Cycle();
    // Entering below 5 s starts the fetch as part of Enter, which leaves nothing for the 5 s mark
    // to start.
    EXPECT_TRUE(Has(late.Enter(Entry(4.5f)), Kind::FetchResult));
    EXPECT_FALSE(Has(late.OnSecondMark(5), Kind::FetchResult));
    EXPECT_FALSE(Has(late.OnSecondMark(5), Kind::FetchResult));
    late.OnResultArrived(Result(3, 0));
    EXPECT_FALSE(Has(late.OnSecondMark(5), Kind::FetchResult));  // this round's result is in
}

TEST(TakeRoundCycle, TheDraw) {
    struct Case {
        const char* what;
        int stake;
        bool resultBeforeDraw;
        double win;
        int bonus;
    };
    const Case cases[] = {
        {"no stake, result in time", 0, true, 0, 1},
        {"a stake lost, result late", 5, false, 0, 1},
        {"a stake won with a bonus", 5, true, 180, 2},
        {"a win whose result came late", 5, false, 180, 1},
    };
    const TakeMessages m;
    for (const Case& c : cases) {
        TakeRoundCycle cycle = Cycle();
        cycle.Enter(Entry(14));
        if (c.stake > 0) {
            cycle.Book().Place(0, c.stake);
            // The stake has to be placed before this mark, which sends it, and the acceptance has
            // to arrive before the round goes on.
            cycle.OnSecondMark(10);
            cycle.OnBetAnswer(R"({"success":true})");
        }
        cycle.OnSecondMark(5);
        if (c.resultBeforeDraw) cycle.OnResultArrived(Result(17, c.win, c.bonus));
        // At 0 the clock restarts whether or not the result is in; only the spin waits for it.
        TakeActions draw = cycle.OnSecondMark(0);
        EXPECT_EQ(Has(draw, Kind::StartSpin), c.resultBeforeDraw) << c.what;
        EXPECT_TRUE(Has(draw, Kind::RestartClock)) << c.what;
        // Replaces the list with the late result's steps, so the checks below read whichever list
        // started the spin.
        if (!c.resultBeforeDraw) draw = cycle.OnResultArrived(Result(17, c.win, c.bonus));
        EXPECT_TRUE(Has(draw, Kind::StartSpin)) << c.what;
        // The spin's message depends on whether this round had a stake, not on whether it won.
        EXPECT_EQ(LastMessage(draw), c.stake > 0 ? m.realGame : m.amusement) << c.what;
        EXPECT_FALSE(Plays(cycle.OnSecondMark(60), TakeSound::Tick)) << c.what;  // silent while it spins

        TakeActions shown = cycle.OnSpinFinished();
        // A bonus of 1 means no bonus, so the popup needs at least 2.
        EXPECT_EQ(Has(shown, Kind::ShowBonus), c.bonus > 1) << c.what;
        EXPECT_EQ(Plays(shown, TakeSound::Win), c.win > 0) << c.what;
        EXPECT_EQ(Plays(shown, TakeSound::Lose), c.win <= 0) << c.what;
        // A loss resets the positions (highlights out); a win leaves them showing its stakes.
        EXPECT_EQ(std::ranges::find(shown, TakeAction::ResetStakes()) != shown.end(), c.win <= 0) << c.what;
        // Limits the win rows only: with a win no Stakes step may appear, so the positions go on
        // showing what was staked. Loss rows pass either way.
        EXPECT_FALSE(Has(shown, Kind::Stakes) && c.win > 0) << c.what;
        if (c.win > 0) {
            EXPECT_EQ(LastMessage(shown), m.youWin) << c.what;
            EXPECT_EQ(cycle.Phase(), TakePhase::WinWaiting) << c.what;
            EXPECT_EQ(cycle.Book().TotalBet(), c.stake) << c.what;  // the stakes stay until the win is taken
        } else {
            // 60 s left: a lost round opens the next bets at once.
            // The loss is told first, then the table opens.
            std::vector<std::string> messages;
            // Collects every message because LastMessage would show only the second one and miss
            // the order.
            for (const TakeAction& a : shown)
                if (a.kind == Kind::Message) messages.push_back(a.text);
            EXPECT_EQ(messages, (std::vector<std::string>{m.gameOver, m.bettingOpen})) << c.what;
            EXPECT_EQ(cycle.Phase(), TakePhase::Open) << c.what;
            EXPECT_EQ(cycle.Book().TotalBet(), 0) << c.what;
            EXPECT_FALSE(cycle.Record().betAccepted || cycle.Record().betSend) << c.what;
        }
        // Ticks are silent only during the spin: 60 gave none above, and 52 gives one once the
        // spin has finished.
        EXPECT_TRUE(Plays(cycle.OnSecondMark(52), TakeSound::Tick)) << c.what;
    }
}

TEST(TakeRoundCycle, ALossShownLateKeepsTheTableClosedAndRebetRefused) {
    TakeRoundCycle cycle = Cycle();
    cycle.Enter(Entry(14));
    cycle.Book().Place(0, 5);
    cycle.OnSecondMark(10);
    cycle.OnBetAnswer(R"({"success":true})");
    cycle.OnSecondMark(5);
    cycle.OnSecondMark(0);
    cycle.OnResultArrived(Result(3, 0));
    // The next round's clock is already running while the wheel turns. At 9 s it is past the close
    // mark, so the end of the spin must not open the table.
    cycle.OnSecondMark(9);  // the result came so late that the next round is nearly over
    TakeActions shown = cycle.OnSpinFinished();
    // The loss is the last message here; in TheDraw the opening message followed it because 60 s
    // were left.
    EXPECT_EQ(LastMessage(shown), TakeMessages{}.gameOver);
    EXPECT_EQ(cycle.Phase(), TakePhase::Closed);
    EXPECT_FALSE(ButtonsOf(cycle).prev.enabled);
    // The book itself refuses, so a rebet that gets round the disabled button is still turned
    // down.
    EXPECT_EQ(cycle.Book().Rebet().refusal, BetRefusal::Closed);
    EXPECT_EQ(cycle.Book().Place(0, 5).refusal, BetRefusal::Closed);
    EXPECT_TRUE(cycle.BetButton().empty());
}

TEST(TakeRoundCycle, AClaimAnsweredBeforeTheTakeAnimationEndsLeavesTheServersBalance) {
    TakeRoundCycle cycle = WithAcceptedBet(150);
    ASSERT_TRUE(Has(cycle.TakeButton(), Kind::StartTake));
    // A step of 0.1 moves 30 from the win to the balance: 150 - 30 = 120 and 100 + 30 = 130, with
    // the sum staying at 250.
    std::optional<TakeFigures> frame = cycle.StepTakeAnimation(0.1);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->win, 120);
    EXPECT_EQ(frame->balance, 130);
    // 1234.56 is out of the animation's reach, which would end at 100 + 150 = 250, so finding it
    // in the record proves that the server's figure won.
    TakeActions answered = cycle.OnClaimAnswer(ClaimBody(1234.56), 0.3);
    EXPECT_FALSE(cycle.StepTakeAnimation(0.1));  // no later frame writes the animation's figures
    EXPECT_EQ(cycle.Record().playerCredit, 1234.56);
    EXPECT_TRUE(Has(answered, Kind::Figures));
    EXPECT_EQ(LastMessage(answered), TakeMessages{}.bettingOpen);
    // The sync step carries the two stamps from ClaimBody and the 0.3 passed in with the answer.
    EXPECT_TRUE(std::ranges::find(answered, TakeAction::Sync(1000, 1012, 0.3)) != answered.end());
    EXPECT_TRUE(std::ranges::find(answered, TakeAction::Rest(17)) != answered.end());
    EXPECT_TRUE(std::ranges::find(answered, TakeAction::ResetStakes()) != answered.end());
    EXPECT_EQ(cycle.Record().historyWinNo, (std::vector<int>{17, 3}));
    EXPECT_EQ(cycle.Record().bonus, 2);
    // play_count and game_counter are separate figures that land in gameCount and gameCounter; the
    // values 4 and 7 differ so that a swap would show.
    EXPECT_EQ(cycle.Record().gameCount, 4);
    EXPECT_EQ(cycle.Record().gameCounter, 7);
    EXPECT_EQ(cycle.Book().TotalBet(), 0);
}

TEST(TakeRoundCycle, AnAcceptedClaimWithoutClockStampsPaysAndTheRoundGoesOnOnTheLocalClock) {
    TakeRoundCycle cycle = WithAcceptedBet(150);
    ASSERT_TRUE(Has(cycle.TakeButton(), Kind::StartTake));
    // This answer has a balance but neither clock stamp. That leaves out the SyncClock step and
    // nothing else: the win is paid and the marks go on counting.
    TakeActions answered = cycle.OnClaimAnswer(
        R"({"success":true,"balance":265,"play_count":4,"history_number":[17],"history_bonus":[1],)"
        R"("last_win_number":17,"last_bonus":1,"game_counter":7})",
        0.2);
    EXPECT_FALSE(LeavesFor(answered));
    EXPECT_FALSE(Has(answered, Kind::SyncClock));
    EXPECT_EQ(cycle.Record().playerCredit, 265);
    EXPECT_EQ(cycle.Record().winAmount, 0);
    EXPECT_EQ(cycle.Phase(), TakePhase::Open);  // 20 s left
    EXPECT_TRUE(Has(cycle.OnSecondMark(5), Kind::FetchResult));
}

TEST(TakeRoundCycle, TakeStaysDisabledWhileTheClaimRuns) {
    // Entered at 12 s so that the 10 s mark falls between the press and the claim's answer.
    TakeRoundCycle cycle = WithAcceptedBet(150, 12);
    ASSERT_TRUE(ButtonsOf(cycle).take.enabled);
    ASSERT_TRUE(Has(cycle.TakeButton(), Kind::StartTake));
    EXPECT_FALSE(ButtonsOf(cycle).take.enabled);
    EXPECT_TRUE(cycle.TakeButton().empty());
    TakeActions ten = cycle.OnSecondMark(10);  // the close mark while the claim is under way
    // The win is not settled until the answer comes, so the close mark repeats the take message
    // instead of announcing the end of betting.
    EXPECT_EQ(LastMessage(ten), TakeMessages{}.takeToBet);
    EXPECT_FALSE(ButtonsOf(cycle).take.enabled);
    EXPECT_TRUE(cycle.TakeButton().empty());
    cycle.OnClaimAnswer(ClaimBody(250), 0);
    // The win is now 0, so the button has nothing left to claim.
    EXPECT_TRUE(cycle.TakeButton().empty());
    EXPECT_TRUE(cycle.OnClaimAnswer(ClaimBody(400), 0).empty());  // a second answer changes nothing
    EXPECT_EQ(cycle.Record().playerCredit, 250);
}

TEST(TakeRoundCycle, TheClaimAnswerByTheSecondsLeft) {
    struct Case {
        int second;
        TakePhase phase;
        bool fetch;
        bool rebet;
    };
    // The 11 s row opens the table, whereas entering with exactly 11 s left keeps it closed in
    // RestoreCases. At 4 s the answer has to start the fetch itself, because the waiting win held
    // it back when the 5 s mark was passed.
    for (Case c : {Case{12, TakePhase::Open, false, true}, Case{11, TakePhase::Open, false, true},
                   Case{8, TakePhase::Closed, false, false}, Case{4, TakePhase::Fetching, true, false}}) {
        // Enters with 30 s left so that the mark, not the entry, sets the second at which the
        // claim is answered.
        TakeRoundCycle cycle = WithAcceptedBet(150, 30);
        cycle.OnSecondMark(c.second);
        cycle.TakeButton();
        TakeActions answered = cycle.OnClaimAnswer(ClaimBody(250), 0);
        EXPECT_EQ(cycle.Phase(), c.phase) << c.second;
        EXPECT_EQ(Has(answered, Kind::FetchResult), c.fetch) << c.second;
        EXPECT_EQ(ButtonsOf(cycle).prev.enabled, c.rebet) << c.second;
    }
}

TEST(TakeRoundCycle, EveryFailedOrRefusedExchangeLeaves) {
    struct Case {
        const char* what;
        // Brings a new cycle to the exchange, then returns only the steps of the failing answer.
        std::function<TakeActions(TakeRoundCycle&)> act;
        std::optional<std::string> scene;
        bool click;
    };
    // The 10 s mark sends the placed chips, so the cycle is then waiting for a bet answer.
    auto betSent = [](TakeRoundCycle& c) {
        c.Enter(Entry(14));
        c.Book().Place(0, 5);
        c.OnSecondMark(10);
    };
    // A waiting win is enough to start a claim; no bet is needed in this round.
    auto claiming = [](TakeRoundCycle& c) {
        TakeEntry e = Entry(20);
        e.winAmount = 36;
        c.Enter(e);
        c.TakeButton();
    };
    // Entering with 4 s left starts the fetch, so no mark is needed.
    auto fetching = [](TakeRoundCycle& c) { c.Enter(Entry(4)); };
    // An expired answer leads to Login without a click, whichever exchange it ends. Other failures
    // of a bet, fetch or claim lead to Lobby with one. A resync is milder: a refused or unreadable
    // answer leaves the cycle in place, and only spent tries lead to Lobby, without a click.
    const Case cases[] = {
        {"bet expired",
         [&](auto& c) {
             betSent(c);
             return c.OnBetAnswer(R"({"success":false,"message":"expired"})");
         },
         "Login", false},
        {"bet refused",
         [&](auto& c) {
             betSent(c);
             return c.OnBetAnswer(R"({"success":false,"message":"late"})");
         },
         "Lobby", true},
        {"bet unreadable",
         [&](auto& c) {
             betSent(c);
             return c.OnBetAnswer("<html>");
         },
         "Lobby", true},
        {"bet tries spent",
         [&](auto& c) {
             betSent(c);
             return c.OnBetFailed("timed out");
         },
         "Lobby", true},
        {"fetch expired",
         [&](auto& c) {
             fetching(c);
             return c.OnFetchEnded(FetchStep::Expired);
         },
         "Login", false},
        {"fetch failed",
         [&](auto& c) {
             fetching(c);
             return c.OnFetchEnded(FetchStep::Failed);
         },
         "Lobby", true},
        {"claim expired",
         [&](auto& c) {
             claiming(c);
             return c.OnClaimAnswer(R"({"success":false,"message":"expired"})", 0);
         },
         "Login", false},
        {"claim refused",
         [&](auto& c) {
             claiming(c);
             return c.OnClaimAnswer(R"({"success":false,"message":"no"})", 0);
         },
         "Lobby", true},
        {"claim unreadable",
         [&](auto& c) {
             claiming(c);
             return c.OnClaimAnswer("{", 0);
         },
         "Lobby", true},
        {"claim tries spent",
         [&](auto& c) {
             claiming(c);
             return c.OnClaimFailed("status 500");
         },
         "Lobby", true},
        {"resync expired",
         [&](auto& c) {
             c.Enter(Entry(40));
             return c.OnResyncAnswer(R"({"success":false,"message":"expired"})", 0);
         },
         "Login", false},
        {"resync refused",
         [&](auto& c) {
             c.Enter(Entry(40));
             return c.OnResyncAnswer(R"({"success":false,"message":"x"})", 0);
         },
         std::nullopt, false},
        {"resync unreadable",
         [&](auto& c) {
             c.Enter(Entry(40));
             return c.OnResyncAnswer("[", 0);
         },
         std::nullopt, false},
        {"resync tries spent",
         [&](auto& c) {
             c.Enter(Entry(40));
             return c.OnResyncFailed("refused");
         },
         "Lobby", false},
    };
    for (const Case& c : cases) {
        TakeRoundCycle cycle = Cycle();
        TakeActions out = c.act(cycle);
        EXPECT_EQ(LeavesFor(out), c.scene) << c.what;
        if (c.scene) {
            // Reads the flag from the last step, so the way out must close the list with nothing
            // after it.
            EXPECT_EQ(out.back().flag, c.click) << c.what;
            EXPECT_TRUE(cycle.HasLeft()) << c.what;
            // Nothing after a way out: a late answer or mark loads no second scene.
            EXPECT_TRUE(cycle.OnSecondMark(3).empty()) << c.what;
            EXPECT_TRUE(cycle.CloseThisGame().empty()) << c.what;
        }
    }
}

TEST(TakeRoundCycle, TheWaysOutOfEachKindOfGame) {
    TakeRoundCycle american = Cycle();
    american.Enter(Entry(30));
    // Compares the whole list, so an added sound or message would fail here as well as a wrong
    // scene.
    EXPECT_EQ(american.Exit(), TakeActions{TakeAction::LeaveFor("Lobby", false)});

    TakeRoundCycle dizir = Cycle(TakeRoundSettings::DizirAviro());
    dizir.Enter(Entry(30));
    EXPECT_EQ(dizir.Exit(),
              (TakeActions{TakeAction::Play(TakeSound::ExitClick), TakeAction::LeaveFor("Lobby", true)}));

    TakeRoundCycle roruzo = Cycle(TakeRoundSettings::RoruzoZad());
    roruzo.Enter(Entry(30));
    EXPECT_EQ(roruzo.CloseThisGame(), TakeActions{TakeAction::LeaveFor("Lobby", false)});

    // The yellow game plays its exit sound and leaves 2.4 s later, once, running on meanwhile.
    // While the exit sound plays nothing more is staked or sent and every control is off.
    TakeRoundCycle yellow = Cycle(TakeRoundSettings::VerAdiverYellow());
    yellow.Enter(Entry(30));
    // These chips stay unsent on purpose: without the exit, the 10 s mark below would send them.
    ASSERT_TRUE(yellow.Book().Place(1, 5).changed);
    TakeActions exit = yellow.Exit();
    EXPECT_TRUE(Plays(exit, TakeSound::Exit));
    EXPECT_EQ(exit.back(), TakeAction::LeaveFor("Lobby", false, 2.4));
    EXPECT_TRUE(yellow.Exit().empty());
    // A delayed way out does not end the cycle at once: marks still return steps, whereas after an
    // immediate one they return nothing.
    EXPECT_FALSE(yellow.OnSecondMark(29).empty());
    EXPECT_FALSE(yellow.Book().Place(2, 5).changed);
    EXPECT_TRUE(yellow.BetButton().empty());
    EXPECT_FALSE(Has(yellow.OnSecondMark(10), Kind::SendBet));
    const TakeButtonStates off = TakeButtonRules::For(yellow.Book().RoundState(), yellow.Betting());
    EXPECT_FALSE(off.take.enabled || off.bet.enabled || off.prev.enabled || off.positions);
    // A failure during the 2.4 s still gives a way out of its own, so the pending exit does not
    // swallow it.
    EXPECT_EQ(LeavesFor(yellow.OnResyncFailed("down")), "Lobby");
}

TEST(TakeRoundCycle, ResyncOncePerRoundAndTheClockMarksOfAGame) {
    TakeRoundCycle cycle = Cycle();
    cycle.Enter(Entry(60));
    // The full length of the round is shown as 00:00: second 60 of a 60 s round here, second 120
    // of a 120 s round below.
    EXPECT_EQ(cycle.OnSecondMark(60).front(), TakeAction::Clock("00:00"));
    EXPECT_EQ(CountOf(cycle.OnSecondMark(30), Kind::ResyncClock), 1u);
    EXPECT_EQ(CountOf(cycle.OnSecondMark(30), Kind::ResyncClock), 0u);  // announced again after re-anchoring
    cycle.OnSecondMark(29);
    EXPECT_EQ(CountOf(cycle.OnSecondMark(30), Kind::ResyncClock), 1u);  // the flag fell at 29

    TakeRoundCycle jumped = Cycle();
    jumped.Enter(Entry(40));
    jumped.OnSecondMark(31);
    // Unlike the marks at 10, 5 and 0, the resync needs its second announced exactly; passing it
    // is not enough.
    EXPECT_FALSE(Has(jumped.OnSecondMark(28), Kind::ResyncClock));  // a clock that jumps over 30 asks nothing

    TakeRoundCycle roruzo = Cycle(TakeRoundSettings::RoruzoZad());
    TakeEntry e = Entry(120);
    e.totalGameTime = 120;
    roruzo.Enter(e);
    EXPECT_EQ(roruzo.OnSecondMark(120).front(), TakeAction::Clock("00:00"));
    // This game asks twice in its 120 s round, at 60 and at 30. The 45 s mark between them lets
    // the second request through.
    EXPECT_TRUE(Has(roruzo.OnSecondMark(60), Kind::ResyncClock));
    roruzo.OnSecondMark(45);
    EXPECT_TRUE(Has(roruzo.OnSecondMark(30), Kind::ResyncClock));
}

TEST(TakeRoundCycle, BlinkAndTicksByTheSecond) {
    TakeRoundCycle american = Cycle();
    american.Enter(Entry(17));
    TakeRoundCycle dizir = Cycle(TakeRoundSettings::DizirAviro());
    dizir.Enter(Entry(17));
    // Stops at 1 because 0 is the draw, which brings steps of its own.
    for (int s = 16; s >= 1; --s) {
        TakeActions a = american.OnSecondMark(s);
        // The American game sends a Blink step at each of these seconds, on from 15 down to 11 and
        // off otherwise. At 10 it must send the off step, or the blinking would run on.
        EXPECT_TRUE(std::ranges::find(a, TakeAction::Blink(s > 10 && s <= 15)) != a.end()) << s;
        EXPECT_TRUE(Plays(a, TakeSound::Tick)) << s;
        TakeActions d = dizir.OnSecondMark(s);
        EXPECT_FALSE(Has(d, Kind::Blink)) << s;
        // Here ticks begin at 9, while the American game ticks at all sixteen seconds.
        EXPECT_EQ(Plays(d, TakeSound::Tick), s < 10) << s;
    }
}

TEST(TakeRoundCycle, TheCoinShowerFollowsAWinWithItsBonus) {
    for (int bonus : {1, 2, 3, 4}) {
        TakeRoundCycle cycle = Cycle(TakeRoundSettings::DizirAviro());
        // Entered at 4 s, so the fetch is already running and the result can be handed in without
        // a 5 s mark.
        cycle.Enter(Entry(4));
        TakeWinResponse result = Result(7, 20, bonus);
        cycle.OnResultArrived(result);
        cycle.OnSecondMark(0);
        TakeActions shown = cycle.OnSpinFinished();
        // The shower comes with a bonus of 2 or 4 but not 3, so it is not a simple threshold like
        // the popup's in TheDraw.
        EXPECT_EQ(Has(shown, Kind::CoinShower), bonus == 2 || bonus == 4) << bonus;
        EXPECT_FALSE(Has(shown, Kind::ShowBonus)) << bonus;  // no bonus popup in this game
    }
}

}  // namespace
