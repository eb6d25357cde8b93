// The server's Blue and Green roulette table: a 40 s countdown, a bet checked against the shared table
// (its limits, its minimum, its win values) and paid from the server's own reading of it, ten rounds
// with the history growing to twelve numbers, most recent first.
#include <gtest/gtest.h>

#include <numeric>

#include "Roulette/RouletteTableBuilder.h"
#include "Roulette/WinValues.h"
#include "devserver/RouletteSocketTable.h"
#include "platform/data/Json.h"

namespace {

using devserver::RouletteSocketTable;

// Gives each test a table with one player who has 1000 and an open session. Time is passed to the
// table as a number on every call, so no test waits for a real countdown.
class RouletteSocketTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        players.Add({.name = "p", .password = "x", .balance = 1000});
        key = *players.OpenSession("p");
    }
    // Builds a bet as a client would, with win values worked out from the same layout. Values are
    // indexed by number, so tamperWinValue changes what the frame claims for 17 while stakes and
    // total still agree.
    std::string BetFrame(const std::vector<int>& stakes, int tamperWinValue = 0) const {
        std::vector<int> values = WinValues::Of(layout, stakes);
        values[17] += tamperWinValue;
        platform::Json frame;
        frame["purpose"] = "values";
        frame["total_bet"] = std::accumulate(stakes.begin(), stakes.end(), 0);
        frame["bet_values"] = stakes;
        frame["win_values"] = values;
        return frame.dump();
    }
    std::vector<int> Straight(int number, int stake) const {
        std::vector<int> stakes(layout.PositionCount(), 0);
        stakes[*layout.StraightOf(number)] = stake;
        return stakes;
    }
    // Bet frames carry no session key, so a test has to join first, using the same first argument,
    // 1, as its later frames. The last frame of the answer is the one returned.
    platform::Json Join(int64_t now) {
        auto joined = table.OnFrame(1, R"({"purpose":"initial_start","game_key":")" + key + R"("})", now);
        return platform::Json::parse(joined.back().text);
    }

    RouletteTable layout = RouletteTableBuilder::European();
    // Declared before table, which is built with it; charges and wins made by the table are read
    // back from here.
    devserver::PlayerStore players;
    std::string key;
    RouletteSocketTable table{players, 7, "G-16"};
};

TEST_F(RouletteSocketTableTest, ABetIsCheckedAgainstTheTableAndPaidFromItsOwnReading) {
    const int64_t t0 = 1'700'000'000'000;
    const platform::Json join = Join(t0);
    // Both stamps are in seconds although the table is driven in milliseconds.
    EXPECT_EQ(join["nextDrawTimeStamp"].get<int64_t>() - join["currentServerTimeStamp"].get<int64_t>(), 40);
    EXPECT_EQ(join["win_no"], -1);  // nothing drawn yet

    std::vector<int> below = Straight(5, 1);
    std::vector<int> over = Straight(5, 5001);
    // The first frame claims 36 on number 17 for a bet that stakes number 5 alone. A refused bet
    // is met with silence, so an empty answer and an untouched balance are the evidence.
    for (const std::string& refused : {BetFrame(Straight(5, 10), 36), BetFrame(below), BetFrame(over)})
        EXPECT_TRUE(table.OnFrame(1, refused, t0 + 1000).empty());
    EXPECT_EQ(players.Balance("p"), 1000);

    // Ten on every number: whatever comes up pays 36 x 10.
    std::vector<int> stakes(layout.PositionCount(), 0);
    // Staking all 37 numbers makes the win independent of the draw: 37 x 10 = 370 is charged,
    // leaving 630, and the 360 won brings it to 990.
    for (int n = 0; n <= 36; ++n) stakes[*layout.StraightOf(n)] = 10;
    auto placed = table.OnFrame(1, BetFrame(stakes), t0 + 2000);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(players.Balance("p"), 630);

    // The result is sent 37 s into the 40 s countdown, before the announced draw time.
    auto result = table.Advance(t0 + 37'000);
    ASSERT_EQ(result.size(), 1u);
    const platform::Json win = platform::Json::parse(result[0].text);
    ASSERT_TRUE(table.LastNumber());
    EXPECT_EQ(win["numb"], *table.LastNumber());
    // Checked apart from the value, because a JSON 360.0 would also compare equal to 360.
    EXPECT_TRUE(win["win_amount"].is_number_integer());
    EXPECT_EQ(win["win_amount"], 360);
    EXPECT_EQ(win["total_bet"], 370);
    EXPECT_EQ(players.Balance("p"), 990);
    EXPECT_FALSE(win.contains("distributing_cards"));
}

// Fourteen minutes pass in steps of one second. Rounds start at least 52 s apart, and the 13 draws
// asked for at the end are enough to push the oldest number out of a history of twelve.
TEST_F(RouletteSocketTableTest, RoundsFollowEachOtherWithTheGapOfTheSpinAndTheHistoryKeepsTwelve) {
    int64_t now = 1'700'000'000'000;
    Join(now);
    std::vector<int> drawn;
    int64_t lastStart = now;
    for (int round = 0; round < 14; ++round) {
        // Step a second at a time and read what the server sends.
        for (int s = 0; s < 60; ++s) {
            now += 1000;
            for (const auto& push : table.Advance(now)) {
                const platform::Json frame = platform::Json::parse(push.text);
                // The key is spelt with three s in the frames themselves, so the lookups have to
                // match it.
                if (frame["messsage"] == "win_generated")
                    drawn.insert(drawn.begin(), frame["numb"].get<int>());
                // Draws are collected above before this skip, newest at the front, so that drawn
                // can be compared directly with the history in the next start_timer frame.
                if (frame["messsage"] != "start_timer") continue;
                const int64_t start = frame["currentServerTimeStamp"].get<int64_t>();
                EXPECT_EQ(frame["nextDrawTimeStamp"].get<int64_t>() - start, 40);
                // The stamp is in whole seconds and lastStart in milliseconds. Start and steps are
                // whole seconds too, so the conversion loses nothing.
                EXPECT_GE(start * 1000 - lastStart, 40'000 + 8'000 + 4'000);  // the spin and the settle fit
                lastStart = start * 1000;
                const auto history = frame["history"].get<std::vector<int>>();
                EXPECT_EQ(history.size(), std::min<size_t>(drawn.size(), 12));
                EXPECT_TRUE(std::equal(history.begin(), history.end(), drawn.begin()));
                EXPECT_EQ(frame["last_win_no"], drawn.front());
            }
        }
    }
    EXPECT_GE(drawn.size(), 13u);
    EXPECT_TRUE(std::ranges::all_of(drawn, [](int n) { return n >= 0 && n <= 36; }));
}

}  // namespace
