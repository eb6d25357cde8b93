// The server's Andar Bahar table: the join answered with the running round, a bet checked against the
// server's own win values and charged, a refused bet left unpaid, and the result paid from its own reading.
#include <gtest/gtest.h>

#include <numeric>

#include "SocketGame/AndarBahar/ABReturns.h"
#include "devserver/AndarBaharTable.h"
#include "platform/data/Json.h"

namespace {

using devserver::AndarBaharTable;

class AndarBaharTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        players.Add({.name = "p", .password = "x", .balance = 1000});
        key = *players.OpenSession("p");
    }
    std::string BetFrame(const std::vector<int>& stakes, bool honest = true) {
        std::vector<double> values = ABReturns::WinValues(stakes);
        if (!honest) values[0] += 100;
        platform::Json frame;
        frame["purpose"] = "values";
        frame["total_bet"] = std::accumulate(stakes.begin(), stakes.end(), 0);
        frame["bet_values"] = stakes;
        frame["win_values"] = values;
        return frame.dump();
    }

    devserver::PlayerStore players;
    std::string key;
    AndarBaharTable table{players, 5, 30};
};

TEST_F(AndarBaharTableTest, JoinBetAndResultArePaidFromTheServersRules) {
    const int64_t t0 = 1'700'000'000'000;
    auto joined = table.OnFrame(1, R"({"purpose":"initial_start","game_key":")" + key + R"("})", t0);
    ASSERT_FALSE(joined.empty());
    const platform::Json join = platform::Json::parse(joined.back().text);
    EXPECT_EQ(join["messsage"], "initial_start");
    EXPECT_EQ(join["nextDrawTimeStamp"].get<int64_t>() - join["currentServerTimeStamp"].get<int64_t>(), 30);

    std::vector<int> stakes(24, 0);
    stakes[22] = stakes[23] = 10;
    EXPECT_TRUE(table.OnFrame(1, BetFrame(stakes, false), t0 + 1000).empty());  // win values not the table's
    EXPECT_EQ(players.Balance("p"), 1000);
    auto placed = table.OnFrame(1, BetFrame(stakes), t0 + 2000);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].text, R"({"messsage":"bet_placed"})");
    EXPECT_EQ(players.Balance("p"), 980);
    EXPECT_TRUE(table.OnFrame(1, BetFrame(stakes), t0 + 3000).empty());  // one bet per round

    auto result = table.Advance(t0 + 27'000);
    ASSERT_EQ(result.size(), 1u);
    const platform::Json win = platform::Json::parse(result[0].text);
    EXPECT_EQ(win["messsage"], "win_generated");
    EXPECT_EQ(win["total_bet"], 20);
    EXPECT_DOUBLE_EQ(win["win_amount"].get<double>(), 19.5);  // one side always wins
    EXPECT_DOUBLE_EQ(*players.Balance("p"), 999.5);
    const auto drawn = table.LastDrawn();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(win["numb"], drawn->houseCard);
    EXPECT_EQ(win["distributing_cards"].get<std::vector<int>>(), drawn->dealt);
    EXPECT_TRUE(table.OnFrame(1, BetFrame(stakes), t0 + 28'000).empty());  // the result is out: no more bets
}

TEST_F(AndarBaharTableTest, StakesOutsideTheTableAreRefused) {
    table.OnFrame(1, R"({"purpose":"initial_start","game_key":")" + key + R"("})", 0);
    std::vector<int> over(24, 0);
    over[3] = 5005;
    EXPECT_TRUE(table.OnFrame(1, BetFrame(over), 1000).empty());
    EXPECT_TRUE(table.OnFrame(1, BetFrame(std::vector<int>(23, 5)), 1000).empty());
    EXPECT_EQ(players.Balance("p"), 1000);
    // An unknown session is cut off.
    auto stranger = table.OnFrame(2, R"({"purpose":"initial_start","game_key":"nope"})", 1000);
    ASSERT_EQ(stranger.size(), 1u);
    EXPECT_TRUE(stranger[0].drop);
}

}  // namespace
