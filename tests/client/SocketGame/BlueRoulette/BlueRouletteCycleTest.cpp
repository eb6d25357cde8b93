// The Blue and Green roulette's round on the family's cycle with its own constants: the join by the
// time left, the reveal's timeline after the wheel stops, a result or history outside 0..36 dropped,
// the roulette variant's refusals and the bet frame's 156 stakes.
#include <gtest/gtest.h>

#include "../SocketCycleFixture.h"
#include "Roulette/RouletteTableBuilder.h"
#include "SocketGame/BlueRoulette/managerBlueRoulette.h"
#include "platform/data/Json.h"

namespace {

using namespace socketcycle;

// Plays the roulette's round on the socket cycle with managerBlueRoulette's settings and without a
// scene. The cycle answers each event with a list of actions, such as popups, sounds, frames to
// send and delayed steps, and the tests compare these lists. A round goes from the join through
// placing and the countdown to the result frame, the end of the wheel's show and the delayed
// steps. Those steps do not run by themselves here: a test fires each by its name through
// OnDelayed.
Joined JoinedRoulette(float remaining, double credit = 1000) {
    return Joined(remaining, credit, managerBlueRoulette::Settings());
}

// Keeps the order of the actions and any repeats, so a key shown twice is also found twice.
std::vector<std::string> Keys(const SocketActions& actions, Kind kind) {
    std::vector<std::string> keys;
    for (const SocketAction& a : actions)
        if (a.kind == kind) keys.push_back(a.text);
    return keys;
}

std::vector<SocketSound> Sounds(const SocketActions& actions) {
    std::vector<SocketSound> sounds;
    for (const SocketAction& a : actions)
        if (a.kind == Kind::Sound) sounds.push_back(a.sound);
    return sounds;
}

// Puts its values into the frame unchecked, so a test can pass a number off the wheel or a broken
// history, which is given as JSON text. The bonus is always 2, the value the reveal is later
// checked for.
std::string RouletteResult(int number, int win, int totalBet, const std::string& history = "[17,3]") {
    return R"({"messsage":"win_generated","numb":)" + std::to_string(number) + R"(,"win_amount":)" +
           std::to_string(win) + R"(,"total_bet":)" + std::to_string(totalBet) + R"(,"bonus":2,"history":)" +
           history + "}";
}

TEST(BlueRouletteCycle, TheJoinFollowsTheTimeLeft) {
    struct Case {
        float remaining;
        std::vector<std::string> popups;
        std::vector<SocketSound> sounds;
        bool betting;
        bool clockShown;
    };
    using S = SocketSound;
    // Betting is open at 20, 15 and 13 seconds and closed from 11 down. A player who joins at 15
    // or 11 gets neither popup nor sound, and at 4 only the wait notice, with the clock hidden.
    for (const Case& c : {Case{20, {"placebet"}, {S::PlaceYourBet}, true, true}, Case{15, {}, {}, true, true},
                          Case{13, {"lastcall"}, {S::LastChance}, true, true}, Case{11, {}, {}, false, true},
                          Case{7, {"nomorebet", "nomorebet"}, {S::NoMoreBet}, false, true},
                          Case{4, {"wait"}, {}, false, false}}) {
        Joined j = JoinedRoulette(c.remaining);
        SCOPED_TRACE(c.remaining);
        // The roulette shows its dialogue's keys on its one popup.
        std::vector<std::string> popups = Keys(j.log, Kind::Popup);
        // Dialogue keys go behind the popup keys, so the joined list does not show which came
        // first.
        for (const std::string& key : Keys(j.log, Kind::Dialogue)) popups.push_back(key);
        EXPECT_EQ(popups, c.popups);
        EXPECT_EQ(Sounds(j.log), c.sounds);
        EXPECT_EQ(j.cycle.Controls().positions, c.betting);
        EXPECT_TRUE(Has(j.log, SocketAction::ClockVisible(c.clockShown)));
        EXPECT_TRUE(Has(j.log, SocketAction::RestOn(7))) << "the wheel rests on the last number";
        // Whoever joins with under 5 seconds left sits the round out, so the cycle does not listen
        // to the clock.
        EXPECT_EQ(j.clock.subscribed, c.remaining >= 5);
    }
}

TEST(BlueRouletteCycle, AWinOfThirtySixOnSeventeenRevealsOnItsTimeline) {
    Joined j = JoinedRoulette(20);
    // StraightOf turns a number into its position on the betting table, which is what Place and
    // the bet frame work with.
    const size_t seventeen = *RouletteTableBuilder::European().StraightOf(17);
    j.Take(j.cycle.Place(seventeen, 2));
    // Counts past the closing second, at which the cycle sends the bet by itself.
    j.Count(19, 10);
    ASSERT_EQ(Sent(j.log).size(), 2u);  // the join and the bet
    j.Take(j.cycle.OnText(kBetPlaced));
    j.Take(j.cycle.OnText(RouletteResult(17, 36, 2)));
    // The win is known as soon as the frame arrives, but the credit waits for the wheel to stop.
    EXPECT_DOUBLE_EQ(j.cycle.WinAmount(), 36);
    const SocketActions draw = j.Count(9, 0);
    EXPECT_TRUE(Has(draw, SocketAction::ClockVisible(false)));
    EXPECT_TRUE(HasKind(draw, Kind::StartShow));

    // The wheel stops: credit and marker now, no bonus and no refresh yet.
    const SocketActions stopped = j.Take(j.cycle.OnShowCompleted(""));
    // 1000 - 2 staked + 36 won = 1034.
    EXPECT_DOUBLE_EQ(j.cycle.Record().playerCredit, 1034);
    EXPECT_TRUE(HasKind(stopped, Kind::Highlight));
    EXPECT_FALSE(HasKind(stopped, Kind::ShowBonus));
    EXPECT_EQ(stopped.back(), SocketAction::Schedule("PlayWinPosColourSound", 1.5));

    // 1.5 s later the colour voice and the bonus; the win 1.5 s after that, the refresh 2 s after it.
    const SocketActions reveal = j.Take(j.cycle.OnDelayed("PlayWinPosColourSound"));
    EXPECT_TRUE(HasKind(reveal, Kind::Reveal));
    EXPECT_TRUE(Has(reveal, SocketAction::Bonus(2)));
    // Both delays start at the reveal, so the refresh comes half a second after the win is shown.
    EXPECT_TRUE(Has(reveal, SocketAction::Schedule("delayedCallWithWin", 1.5)));
    EXPECT_TRUE(Has(reveal, SocketAction::Schedule("serverDataUpdate", 2)));
    // The player can leave again from the reveal on, without waiting for the win or the refresh.
    EXPECT_TRUE(j.cycle.Controls().close);
    const SocketActions win = j.Take(j.cycle.OnDelayed("delayedCallWithWin"));
    EXPECT_TRUE(Has(win, SocketAction::Play(SocketSound::Win)));
    EXPECT_TRUE(Has(win, SocketAction::Win(36)));
    EXPECT_TRUE(HasKind(j.cycle.OnDelayed("serverDataUpdate"), Kind::StartRefresh));
}

TEST(BlueRouletteCycle, ALossRevealsWithoutAWinStep) {
    Joined j = JoinedRoulette(20);
    j.Count(19, 1);
    j.Take(j.cycle.OnText(RouletteResult(0, 0, 0)));
    j.Count(0, 0);
    j.Take(j.cycle.OnShowCompleted(""));
    const SocketActions reveal = j.cycle.OnDelayed("PlayWinPosColourSound");
    // With nothing won the reveal leads straight to the refresh, and the log holds no separate
    // step for a loss either.
    EXPECT_FALSE(Has(reveal, SocketAction::Schedule("delayedCallWithWin", 1.5)));
    EXPECT_TRUE(Has(reveal, SocketAction::Schedule("serverDataUpdate", 2)));
    EXPECT_FALSE(Has(j.log, SocketAction::Schedule("delayedCallWithoutWin", 1)));
}

TEST(BlueRouletteCycle, AResultOrHistoryOutsideTheWheelIsDroppedWhole) {
    Joined j = JoinedRoulette(20);
    j.Count(19, 11);
    // Valid numbers run from 0 to 36. The last two frames carry a good result, 5, but one bad
    // history entry is enough to drop them.
    for (const std::string& bad : {RouletteResult(37, 0, 0), RouletteResult(-1, 0, 0),
                                   RouletteResult(5, 0, 0, "[5,40]"), RouletteResult(5, 0, 0, "[-7]")}) {
        EXPECT_TRUE(j.cycle.OnText(bad).empty()) << bad;
        // 7 is the number the wheel rested on at the join; a 5 here would mean that half a frame
        // had been applied.
        EXPECT_EQ(j.cycle.WinNumber(), 7) << "nothing of the frame is applied";
    }
    // The same rule holds for the frame that starts a round: 99 in its history means no new round
    // begins.
    const SocketActions start = j.cycle.OnText(
        R"({"messsage":"start_timer","currentServerTimeStamp":2000,"nextDrawTimeStamp":2040,"history":[3,99]})");
    EXPECT_TRUE(start.empty());
}

TEST(BlueRouletteCycle, RouletteRefusalsAndTheBetFrame) {
    // A credit of 3 lets one table show both refusals: 1 is under the minimum, 5 is more than the
    // balance, and 2 is accepted. The refusals use different channels, a popup key for the minimum
    // and a message for the balance.
    Joined j = JoinedRoulette(20, 3);
    const RouletteTable table = RouletteTableBuilder::European();
    const SocketActions below = j.Take(j.cycle.Place(*table.StraightOf(5), 1));
    EXPECT_EQ(Keys(below, Kind::Popup), std::vector<std::string>{"minimum10"});
    // A refused stake leaves nothing in the book, so the bet sent later totals only the accepted
    // 2.
    EXPECT_EQ(j.cycle.Book().TotalBet(), 0);
    const SocketActions shortBalance = j.Take(j.cycle.Place(*table.StraightOf(5), 5));
    EXPECT_EQ(Keys(shortBalance, Kind::Message), std::vector<std::string>{"TOP UP YOUR ACCOUNT"});
    j.Take(j.cycle.Place(*table.StraightOf(5), 2));
    j.Count(19, 10);
    const std::vector<std::string> sent = Sent(j.log);
    ASSERT_EQ(sent.size(), 2u);
    const platform::Json frame = platform::Json::parse(sent[1]);
    // The frame carries a stake for every table position, zeros included, so its length does not
    // depend on what was placed.
    ASSERT_EQ(frame["bet_values"].size(), 156u);
    EXPECT_EQ(frame["total_bet"], 2);
}

}  // namespace
