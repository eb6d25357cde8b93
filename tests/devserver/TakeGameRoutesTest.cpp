/*
 * Plays the timed games over HTTP against a server whose clock the test moves. A round's result
 * follows from seed, code and round, so a test can work out the coming draw first, stake on or
 * beside it, and then check what the server answers. The path is bet, win, claim: a bet is taken
 * until five seconds before the draw, the win can be fetched from then on, and the claim credits
 * it once the draw has passed. Many tests therefore depend on the exact order of clock steps and
 * requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Betting/BetForm.h"
#include "DevServerFixture.h"
#include "Roulette/RouletteColours.h"
#include "Roulette/WinValues.h"
#include "devserver/RoundClock.h"
#include "devserver/TakeDraw.h"

using namespace devtest;
using devserver::RouteFault;
using devserver::TakeGameRules;
using devserver::TakeResult;
namespace paths = devserver::paths;

namespace {

constexpr int kRound = 60;  // the fixture's round length

// Wraps the clock, the draw and each request so that a test reads as steps of a round. The
// server's own rules and draw function supply the expected values.
class TakeGameRoutesTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        key_ = Login();
    }

    int64_t Now() { return clock_.UtcUnixMillis(); }
    int64_t Round() { return devserver::RoundClock::At(Now(), kRound).round; }
    // The stamps are in seconds, while the helpers here count in milliseconds.
    int64_t NextDrawMillis() { return devserver::RoundClock::At(Now(), kRound).nextDrawSeconds * 1000; }

    // Steps the clock to exactly `millis` before the running round's draw.
    void ToBeforeDraw(int64_t millis) {
        // Advance takes seconds, so the distance is divided by 1000. The step is measured to the
        // draw of the round running now; with more than `millis` left it moves forward, so calls
        // within one round have to use falling values.
        clock_.Advance(static_cast<double>(NextDrawMillis() - millis - Now()) / 1000);
    }
    // Into the next round, 30 s before its draw: betting open, no result fixed.
    void ToNextRound() {
        // At the draw itself the clock already belongs to the next round, so the second call
        // measures to the new draw and moves another 30 s on.
        ToBeforeDraw(0);
        ToBeforeDraw(30'000);
    }

    const TakeGameRules& Rules(const std::string& code) { return server_.Context().takeGames.Find(code); }
    // Uses the server's seed and rules, so the outcome is the one the server will reach for that
    // round, whether it has been drawn or not.
    TakeResult Drawn(const std::string& code, int64_t round) {
        return devserver::TakeDraw::Of(server_.Settings().seed, code, Rules(code), round);
    }
    TakeResult DrawnNow(const std::string& code) { return Drawn(code, Round()); }

    // The bet form exactly as the client's form builder writes it.
    devserver::FormFields BetFields(const std::string& code, const std::vector<int>& stakes) {
        // Which stake arrays are sent depends on the game's rules, and win values are filled in
        // for games that have a table. The credit is the balance less the total, so the form has
        // to be built after any change to the balance; with 100 and a stake of 101 it comes to -1.
        const TakeGameRules& rules = Rules(code);
        BetForm form;
        form.gameCode = code;
        form.gameType = 1;
        form.stakeArrays = BetForm::SplitStakes(rules.stakeFields, stakes);
        if (rules.table) form.winValues = WinValues::Of(*rules.table, stakes);
        form.totalBet = 0;
        for (int stake : stakes) form.totalBet += stake;
        form.playerCredit = Balance() - form.totalBet;
        return form.Fields();
    }
    std::vector<int> NoStakes(const std::string& code) {
        return std::vector<int>(Rules(code).PositionCount(), 0);
    }
    // One chip on a straight that the running round does not draw.
    std::vector<int> LosingStakes(const std::string& code) {
        std::vector<int> stakes = NoStakes(code);
        // The number after the drawn one, wrapping at the top: with 38 outcomes and 37 drawn,
        // position 0 gets the chip. This relies on the straights being first in the array, in
        // number order.
        stakes[static_cast<size_t>((DrawnNow(code).number + 1) % Rules(code).outcomes)] = 1;
        return stakes;
    }

    // The helpers below all pass through here with the session key, and what they return is the
    // parsed JSON rather than the status.
    nlohmann::ordered_json Post(std::string_view path, const devserver::FormFields& form) {
        return Json(PostKeyed(path, form, key_));
    }
    nlohmann::ordered_json Bet(const std::string& code, const std::vector<int>& stakes) {
        return Post(paths::kTakeBet, BetFields(code, stakes));
    }
    nlohmann::ordered_json Win(const std::string& code) {
        return Post(paths::kTakeWin, {{"game_code", code}});
    }
    nlohmann::ordered_json Claim(const std::string& code) {
        return Post(paths::kTakeClaim, {{"game_code", code}, {"action", "Claiming"}});
    }
    nlohmann::ordered_json Enter(const std::string& code) {
        return Post(paths::kTakeStart, {{"game_code", code}, {"action", "gameload"}});
    }
    double Balance() { return *server_.Players().Balance("demo"); }

    std::string key_;
};

// An unknown name fails the test but still yields a usable index, so the remaining checks run
// instead of dereferencing an empty result.
size_t PositionOf(const RouletteTable& table, std::string_view name) {
    auto index = table.Find(name);
    EXPECT_TRUE(index) << name;
    return index.value_or(0);
}

}  // namespace

// Follows a single bet from placing to payment and checks the edges of each phase: 5001 ms and
// 5000 ms before the draw, one second after it, and a repeated claim.
TEST_F(TakeGameRoutesTest, FullRoundBetResultAndAClaimThatPaysOnce) {
    const std::string code = "G-19";
    const RouletteTable& table = *Rules(code).table;
    server_.Players().SetBalance("demo", 1000.5);
    TakeResult drawn = DrawnNow(code);
    std::vector<int> stakes = NoStakes(code);
    stakes[*table.StraightOf(drawn.number)] = 10;
    // The second stake sits on a number that is not drawn, so it is charged and wins nothing. The
    // modulus keeps it on the table when 37 is drawn.
    stakes[*table.StraightOf((drawn.number + 1) % 38)] = 7;
    // A straight returns 36 times its stake, multiplied by the bonus: 360 without one, 720 with a
    // bonus of 2. The half in the balance shows that fractions survive: 1000.5 - 17 = 983.5.
    const int64_t win = 10 * 36 * drawn.bonus;

    EXPECT_EQ(Bet(code, stakes)["success"], true);
    EXPECT_DOUBLE_EQ(Balance(), 983.5);
    EXPECT_EQ(Win(code)["success"], "OnHold");
    ToBeforeDraw(5001);
    EXPECT_EQ(Win(code)["success"], "OnHold");

    // One millisecond later than the fetch above, and the result is fixed.
    ToBeforeDraw(5000);
    auto result = Win(code);
    EXPECT_EQ(result["success"], true);
    EXPECT_EQ(result["total_coupon_amount"], win);
    EXPECT_EQ(result["win_number"], drawn.number);
    EXPECT_EQ(result["bonus"], drawn.bonus);
    ASSERT_EQ(result["history_number"].size(), 12u);
    EXPECT_EQ(result["history_number"][0], drawn.number);
    // This early claim must not use up the win either, as the same bet is paid further down.
    EXPECT_EQ(result["history_bonus"][0], drawn.bonus);
    // Before the draw there is nothing to take yet.
    EXPECT_EQ(Claim(code)["balance"], 983.5);

    ToBeforeDraw(0);
    // One second into the new round, which is why the claim reports 59 s to the next draw.
    clock_.Advance(1.0);
    EXPECT_EQ(Win(code)["win_number"], drawn.number) << "a fetch just after the draw still gets its result";
    auto claim = Claim(code);
    EXPECT_EQ(claim["success"], true);
    EXPECT_DOUBLE_EQ(claim["balance"].get<double>(), 983.5 + static_cast<double>(win));
    // Counts the one bet placed, not the requests made for it.
    EXPECT_EQ(claim["play_count"], 1);
    EXPECT_EQ(claim["last_win_number"], drawn.number);
    EXPECT_EQ(claim["last_bonus"], drawn.bonus);
    // The history in the claim, taken in the next round, still starts with the round just drawn,
    // as it did when the win was fetched.
    EXPECT_EQ(claim["history_number"], result["history_number"]);
    EXPECT_EQ(claim["game_counter"], 59);
    EXPECT_EQ(claim["nextDrawTimeStamp"].get<int64_t>() - claim["currentServerTimeStamp"].get<int64_t>(), 59);

    // Claiming again answers with the same balance, so a client may repeat a claim whose answer it
    // lost.
    EXPECT_DOUBLE_EQ(Claim(code)["balance"].get<double>(), 983.5 + static_cast<double>(win));
    EXPECT_DOUBLE_EQ(Balance(), 983.5 + static_cast<double>(win));
}

TEST_F(TakeGameRoutesTest, BetsCloseWhenTheResultIsFixed) {
    const std::string code = "G-10";
    struct Case {
        int64_t millisBeforeDraw;
        bool accepted;
    };
    // Both sides of the limit: a bet 5001 ms before the draw is taken, one at exactly 5000 ms is
    // not.
    const Case cases[] = {{5001, true}, {5000, false}, {1, false}};
    for (const auto& c : cases) {
        // Each case gets a round of its own, as a bet taken earlier in the same round would affect
        // the answer. LosingStakes matters for the same reason: a waiting win would block the next
        // case's bet.
        ToNextRound();
        ToBeforeDraw(c.millisBeforeDraw);
        double before = Balance();
        auto answer = Bet(code, LosingStakes(code));
        EXPECT_EQ(answer["success"], c.accepted) << c.millisBeforeDraw;
        if (!c.accepted) {
            EXPECT_EQ(answer["message"], "Betting is closed for this round");
            EXPECT_EQ(Balance(), before);
            // The refused bet must not be stored either, or it could be paid later without having
            // been charged.
            EXPECT_FALSE(server_.Context().takeBets.Find("demo", code, Round()));
        }
    }
}

// Repeating the same stakes in a round counts as the same bet and succeeds again without a second
// charge; different stakes are refused.
TEST_F(TakeGameRoutesTest, ARetriedBetIsRecordedOnce) {
    const std::string code = "G-19";
    std::vector<int> stakes = LosingStakes(code);
    RouteFault cut;
    cut.truncatedBody = true;  // the bet is taken but its answer is lost, so the client tries again
    cut.times = 1;
    server_.Faults().Set(paths::kTakeBet, cut);
    // The fault cuts the answer after the route has done its work, so the client sees an
    // incomplete reply although the bet stands.
    EXPECT_FALSE(PostKeyed(paths::kTakeBet, BetFields(code, stakes), key_).completed);
    EXPECT_EQ(Bet(code, stakes)["success"], true);
    // Betting has closed by now, yet the repeat succeeds because it matches the stored bet.
    ToBeforeDraw(3000);
    EXPECT_EQ(Bet(code, stakes)["success"], true) << "a late retry of the bet taken";

    std::vector<int> other = stakes;
    // The message is about the bet already placed and not about closed betting, although both
    // apply here, so the server looks for a stored bet first.
    other[5] += 2;
    auto refused = Bet(code, other);
    EXPECT_EQ(refused["success"], false);
    EXPECT_EQ(refused["message"], "A bet for this round is already placed");

    // The cut request, its retry, the late retry and the changed bet. All four reached the server,
    // but the balance fell by one chip, from 10000 to 9999.
    EXPECT_EQ(server_.Requests().ForPath(paths::kTakeBet).size(), 4u);
    EXPECT_EQ(Balance(), 9999.0);
    EXPECT_EQ(server_.Players().Find("demo")->playCount, 1);
    EXPECT_EQ(server_.Context().takeBets.Find("demo", code, Round())->stakes, stakes);
}

// Each form fails on one named ground, and the message shows which check caught it. Nothing may be
// charged or stored by the end.
TEST_F(TakeGameRoutesTest, RefusedBetsChargeNothing) {
    const std::string code = "G-19";
    const RouletteTable& table = *Rules(code).table;
    auto straight = [&](int stake) {
        std::vector<int> stakes = NoStakes(code);
        stakes[PositionOf(table, "17")] = stake;
        return stakes;
    };
    // Takes the form by value and replaces one field, so the rest still fits the original stakes.
    auto set = [](devserver::FormFields form, const std::string& name, const std::string& value) {
        for (auto& field : form) {
            if (field.first == name) field.second = value;
        }
        return form;
    };
    std::string shortArray = BetForm::CompactJson(std::vector<int>(159, 0));
    std::string fullArray = BetForm::CompactJson(NoStakes(code));
    struct Case {
        const char* name;
        devserver::FormFields form;
        const char* message;
    };
    // Set before the forms are built, since BetFields takes the credit from the balance.
    server_.Players().SetBalance("demo", 100);
    // Where a form breaks several rules, the expected message fixes the order of the checks: 5001
    // exceeds both the balance of 100 and the maximum, and the maximum is reported. In the
    // fraction and negative cases, substr(2) drops the leading "[0" of the full array, so the
    // first entry is replaced and the length stays right.
    const Case cases[] = {
        {"above the balance", BetFields(code, straight(101)), "Not enough balance"},
        {"above the maximum", BetFields(code, straight(5001)), "Stake above the position's maximum"},
        {"nothing staked", BetFields(code, straight(0)), "No stakes in the bet"},
        {"not JSON", set(BetFields(code, straight(5)), "bet_values", "[5,0"), "Malformed bet values"},
        {"short array", set(BetFields(code, straight(5)), "bet_values", shortArray), "Malformed bet values"},
        {"fraction", set(BetFields(code, straight(5)), "bet_values", "[1.5" + fullArray.substr(2)),
         "Malformed bet values"},
        {"negative", set(BetFields(code, straight(5)), "bet_values", "[-1" + fullArray.substr(2)),
         "Malformed bet values"},
        {"total differs", set(BetFields(code, straight(5)), "total_bet_amount", "6"),
         "Total bet does not match the stakes"},
        {"win values differ",
         set(BetFields(code, straight(5)), "win_values", BetForm::CompactJson(std::vector<int>(38, 0))),
         "Win values do not match the stakes"},
    };
    for (const auto& c : cases) {
        auto answer = Post(paths::kTakeBet, c.form);
        EXPECT_EQ(answer["success"], false) << c.name;
        EXPECT_EQ(answer["message"], c.message) << c.name;
    }
    devserver::FormFields missing = BetFields(code, straight(5));
    // A field that is absent gives status 400, whereas a field with a wrong value gives an
    // ordinary answer with success false.
    std::erase_if(missing, [](const auto& field) { return field.first == "win_values"; });
    EXPECT_EQ(PostKeyed(paths::kTakeBet, missing, key_).status, 400);
    EXPECT_EQ(Balance(), 100);
    EXPECT_FALSE(server_.Context().takeBets.Find("demo", code, Round()));
}

// For each bet type it stakes one spot that wins and one that loses, then checks the win against
// the listed payout and against WinValues.
TEST_F(TakeGameRoutesTest, AmericanWinsMatchWinValuesForEachBetType) {
    const std::string code = "G-19";
    const RouletteTable& table = *Rules(code).table;
    struct Case {
        const char* type;
        int payout;
    };
    const Case cases[] = {{"Straight", 36}, {"Splits", 18}, {"Columns", 3}, {"Groups", 2}};
    for (const auto& c : cases) {
        // Rounds until one draws a number a spot of this type covers (0 and "00" are in no column).
        std::optional<size_t> winner, loser;
        TakeResult drawn;
        // Moves on round by round until the draw suits the type, at most 20 times. Both choices
        // are cleared for each round, since they hold for one drawn number alone.
        for (int tries = 0; tries < 20 && !winner; ++tries) {
            ToNextRound();
            drawn = DrawnNow(code);
            winner = loser = std::nullopt;
            for (size_t i = 0; i < table.PositionCount(); ++i) {
                const RoulettePosition& p = table.Position(i);
                if (p.type != c.type) continue;
                // A spot covers the draw when its number list holds it; the first covering and the
                // first uncovered spot of the type are kept.
                bool covers = std::ranges::find(p.numbers, drawn.number) != p.numbers.end();
                if (covers && !winner) winner = i;
                if (!covers && !loser) loser = i;
            }
        }
        ASSERT_TRUE(winner && loser) << c.type;
        std::vector<int> stakes = NoStakes(code);
        stakes[*winner] = 10;
        stakes[*loser] = 4;
        ASSERT_EQ(Bet(code, stakes)["success"], true) << c.type;
        ToBeforeDraw(4000);
        auto result = Win(code);
        // The 4 on the losing spot adds nothing. Splits with no bonus give 10 x 18 x 1 = 180, and
        // a bonus of 2 doubles that to 360.
        int64_t expected = int64_t{10} * c.payout * drawn.bonus;
        EXPECT_EQ(result["total_coupon_amount"], expected) << c.type << " on " << drawn.number;
        EXPECT_EQ(result["total_coupon_amount"],
                  int64_t{WinValues::Of(table, stakes)[static_cast<size_t>(drawn.number)]} * drawn.bonus);
        // The claim pays after the draw has passed. It also clears the win, which would otherwise
        // block the bet of the next type.
        ToNextRound();
        double before = Balance();
        EXPECT_DOUBLE_EQ(Claim(code)["balance"].get<double>(), before + static_cast<double>(expected))
            << c.type;
    }
}

// Stakes 5 on each position that the drawn number wins and compares the result with the sum of the
// returns. The table of cases states outcomes and returns by hand, so it does not depend on the
// server's rules for them.
TEST_F(TakeGameRoutesTest, EveryTakeGamePaysItsDrawnNumberByItsReturns) {
    struct Case {
        const char* code;
        int outcomes;
        int returnsPerUnit;  // summed over every stake array holding the drawn number
        std::function<std::vector<size_t>(int)> winningPositions;
    };
    auto same = [](int n) { return std::vector<size_t>{static_cast<size_t>(n)}; };
    const Case cases[] = {
        {"G-19", 38, 36, same},  // the straights come first on both roulette tables, in number order
        {"G-20", 37, 36, same},
        {"G-22", 1000, 9 + 90 + 900,
         [](int n) {
             return std::vector<size_t>{static_cast<size_t>(n % 10), static_cast<size_t>(10 + n % 100),
                                        static_cast<size_t>(110 + n)};
         }},
        {"G-18", 10, 9, same},
        {"G-10", 10, 9, same},
        {"G-9", 12, 11, same},
        {"G-21", 10, 9, same},
    };
    for (const auto& c : cases) {
        ToNextRound();
        TakeResult drawn = DrawnNow(c.code);
        ASSERT_GE(drawn.number, 0);
        ASSERT_LT(drawn.number, c.outcomes) << c.code;
        std::vector<int> stakes = NoStakes(c.code);
        // at() throws on a position outside the stakes array, so a wrong entry in the cases cannot
        // write past it.
        for (size_t position : c.winningPositions(drawn.number)) stakes.at(position) = 5;
        ASSERT_EQ(Bet(c.code, stakes)["success"], true) << c.code;
        ToBeforeDraw(2000);
        auto result = Win(c.code);
        EXPECT_EQ(result["win_number"], drawn.number) << c.code;
        EXPECT_EQ(result["total_coupon_amount"], int64_t{5} * c.returnsPerUnit * drawn.bonus) << c.code;
        // Older rounds in the history have to stay in the game's range too, not just the one just
        // played.
        for (int number : result["history_number"]) EXPECT_LT(number, c.outcomes) << c.code;
        ToNextRound();
        Claim(c.code);
    }
}

// Enters the game in three states: with a bet running, with a win waiting and after the claim. The
// stakes come back in the first two and are all zero in the third.
TEST_F(TakeGameRoutesTest, ReEntryRestoresTheHeldStakesAndTheWaitingWin) {
    const std::string code = "G-19";
    const RouletteTable& table = *Rules(code).table;
    TakeResult drawn = DrawnNow(code);
    std::vector<int> stakes = NoStakes(code);
    stakes[*table.StraightOf(drawn.number)] = 10;
    // Column 1 may or may not hold the drawn number, so the expected win is taken from WinValues
    // instead of being written as 360.
    stakes[PositionOf(table, "Column 1")] = 3;
    ASSERT_EQ(Bet(code, stakes)["success"], true);

    auto running = Enter(code);
    EXPECT_EQ(running["total_play"], 13);
    EXPECT_EQ(running["coupon_details"], nlohmann::ordered_json(stakes));
    // The server could already work the win out from the round, but must not reveal it while bets
    // are open.
    EXPECT_EQ(running["win_amount"], 0) << "the round is not drawn yet";

    ToNextRound();
    int64_t win = WinValues::Of(table, stakes)[static_cast<size_t>(drawn.number)] * int64_t{drawn.bonus};
    auto waiting = Enter(code);
    EXPECT_EQ(waiting["total_play"], 13);
    EXPECT_EQ(waiting["coupon_details"], nlohmann::ordered_json(stakes));
    EXPECT_EQ(waiting["win_amount"], win);
    EXPECT_EQ(waiting["last_win_number"], drawn.number);
    // This is a new round with open betting, so the unclaimed win is the sole reason for the
    // refusal.
    auto refused = Bet(code, LosingStakes(code));
    EXPECT_EQ(refused["message"], "Take the waiting win before the next bet");

    Claim(code);
    auto cleared = Enter(code);
    EXPECT_EQ(cleared["total_play"], 0);
    EXPECT_EQ(cleared["win_amount"], 0);
    EXPECT_EQ(cleared["coupon_details"], nlohmann::ordered_json(NoStakes(code)));

    // Roruzo Zad's stakes come back as its three boards.
    std::vector<int> boards = NoStakes("G-22");
    boards[3] = 1;
    boards[10 + 42] = 2;
    // 110 + 999 = 1109 is the end of the third board. One stake on each board shows that the flat
    // array is split at 10 and 110, and the total is 1 + 2 + 4 = 7.
    boards[110 + 999] = 4;
    ASSERT_EQ(Bet("G-22", boards)["success"], true);
    auto details = Enter("G-22")["coupon_details"];
    EXPECT_EQ(details["single"][3], 1);
    EXPECT_EQ(details["double"][42], 2);
    EXPECT_EQ(details["triple"][999], 4);
    EXPECT_EQ(Enter("G-22")["total_play"], 7);
}

TEST_F(TakeGameRoutesTest, TimeAdjustAnswersTheRunningRoundsStamps) {
    auto body = Post(paths::kTimeAdjust, {{"game_code", "G-20"}, {"action", "gameload"}});
    EXPECT_EQ(body["success"], true);
    // The fixture's clock starts 30 s before a draw, which these two stamps show. Other tests rely
    // on it by betting without moving the clock first.
    EXPECT_EQ(body["currentServerTimeStamp"], 1'700'000'010);
    EXPECT_EQ(body["nextDrawTimeStamp"], 1'700'000'040);
    // The action field is left out here, and that alone makes the request invalid.
    EXPECT_EQ(PostKeyed(paths::kTimeAdjust, {{"game_code", "G-20"}}, key_).status, 400);
}

TEST_F(TakeGameRoutesTest, FaultSettingsApplyToTheTakeRoutes) {
    for (std::string_view path : {paths::kTakeBet, paths::kTakeWin, paths::kTakeClaim, paths::kTimeAdjust}) {
        // The fault is set for one use, so the first request gets the 503 and the second reaches
        // the route. That request lacks fields some routes need, so it is checked merely for not
        // being 503.
        server_.Faults().Set(path, RouteFault::Status(503, R"({"success":false})", 1));
        EXPECT_EQ(PostKeyed(path, {{"game_code", "G-19"}}, key_).status, 503) << path;
        EXPECT_NE(PostKeyed(path, {{"game_code", "G-19"}}, key_).status, 503) << path;
    }
    // The result is fixed at this point, so the two OnHold answers come from the fault and the
    // third fetch succeeds without the clock moving.
    ToBeforeDraw(4000);
    server_.Faults().Set(paths::kTakeWin, RouteFault::OnHold(2));
    EXPECT_EQ(Win("G-19")["success"], "OnHold");
    EXPECT_EQ(Win("G-19")["success"], "OnHold");
    EXPECT_EQ(Win("G-19")["success"], true);
}

// Runs a second server with its own rules for a game the lobby also has, so the answers show which
// table was used.
TEST_F(TakeGameRoutesTest, ATestsOwnTablePaysInPlaceOfTheLobbys) {
    // Two numbers and a split over both: the smallest table a client test might bring.
    constexpr int kMax = RouletteBetType::kDefaultMaxBet;
    std::vector<RoulettePosition> positions{{"0", "Straight", {0}, 0, kMax, {0, 2}},
                                            {"1", "Straight", {1}, 0, kMax, {1, 2}},
                                            {"Both", "Splits", {0, 1}, 0, kMax, {}}};
    TakeGameSettings fixture;
    fixture.stakeFields = {{"bet_values", 3}};
    // One win value for each of the two numbers, matching the pair sent in the bet below.
    fixture.winValueCount = 2;
    devserver::ServerSettings settings = Settings();
    // The last argument, the list of bonuses, is empty, so the bonus stays at 1 and the win can be
    // stated exactly.
    settings.takeGames = {TakeGameRules::Roulette(fixture, RouletteTable(positions, {0, 1}), {})};
    devserver::DevServer own(settings);
    ASSERT_TRUE(own.Start());
    LoopbackClient ownClient(own.Port());
    auto login = Json(ownClient.Post(std::string(paths::kLogin), LoginForm("demo", "demo123")));
    // key_ was issued by the fixture's server, so this one needs a login and a header of its own.
    Header auth{own.Settings().roomAuth, "Bearer " + login["data"]["entry_key"].get<std::string>()};

    // Written by hand because BetFields reads the fixture server's rules. The 5 lies on the split
    // over both numbers, so either draw returns 5 x 18 = 90; the credit is 10000 - 5.
    devserver::FormFields bet{{"game_code", "G-19"},     {"action", "bet"},         {"game_type", "1"},
                              {"bet_values", "[0,0,5]"}, {"win_values", "[90,90]"}, {"player_credit", "9995"},
                              {"total_bet_amount", "5"}};
    EXPECT_EQ(Json(ownClient.Post(std::string(paths::kTakeBet), bet, auth))["success"], true);
    // This moves the fixture's clock_, so the second server has to run on that same clock for its
    // result to be fixed here.
    ToBeforeDraw(4000);
    auto result = Json(ownClient.Post(std::string(paths::kTakeWin), {{"game_code", "G-19"}}, auth));
    EXPECT_LT(result["win_number"], 2);
    EXPECT_EQ(result["total_coupon_amount"], 90);
    EXPECT_EQ(result["bonus"], 1);
}
