// The spin route: each spin charged once, paid from the server's own table, answered with the result;
// forms that do not add up are refused without a charge; the histories follow the draws.
#include <gtest/gtest.h>

#include <numeric>

#include "DevServerFixture.h"
#include "Roulette/WinValues.h"
#include "TakeGame/BetForm.h"
#include "devserver/SpinGameRoutes.h"

using namespace devtest;
namespace paths = devserver::paths;

namespace {

// Logs in once and sets a round balance of 1000, which the expected sums in the tests start from.
class SpinGameRoutesTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        key_ = Login();
        server_.Players().SetBalance("demo", 1000);
    }

    // Both dereferences rely on G-25 being a known game that has a table.
    const RouletteTable& Table() { return *devserver::SpinGameRoutes::RulesOf("G-25")->table; }
    double Balance() { return *server_.Players().Balance("demo"); }

    // Builds a form that adds up: win values come from the server's table and the total is the sum
    // of the stakes. The credit is what would remain after the bet, so it depends on the balance
    // at the time of the call.
    devserver::FormFields Fields(const std::vector<int>& stakes) {
        BetForm form{.gameCode = "G-25",
                     .gameType = 1,
                     .stakeArrays = {{"bet_values", stakes}},
                     .winValues = WinValues::Of(Table(), stakes),
                     .totalBet = std::accumulate(stakes.begin(), stakes.end(), 0)};
        form.playerCredit = Balance() - form.totalBet;
        return form.Fields();
    }
    nlohmann::ordered_json Spin(const devserver::FormFields& fields) {
        return Json(PostKeyed(paths::kSmartBet, fields, key_));
    }
    // Turns spot names into a full stakes array of 156 positions. A name the table lacks would
    // dereference an empty result, so the names have to match the table's own.
    std::vector<int> Stakes(std::initializer_list<std::pair<const char*, int>> spots) {
        std::vector<int> stakes(156, 0);
        for (auto [name, stake] : spots) stakes[*Table().Find(name)] = stake;
        return stakes;
    }

    std::string key_;
};

// The stakes add up to 10 + 2 + 4 + 6 = 22 a spin. The draw is not known beforehand, so each
// expected win is worked out from the number and bonus in the answer and then compared with the
// amount paid.
TEST_F(SpinGameRoutesTest, ChargesTheStakesAndPaysTheDrawnNumberFromItsOwnTable) {
    int64_t paid = 0, charged = 0;
    for (int spin = 1; spin <= 30; ++spin) {
        const std::vector<int> stakes = Stakes({{"Red", 10}, {"17", 2}, {"Split 0-3", 4}, {"Column 2", 6}});
        const double before = Balance();
        const auto answer = Spin(Fields(stakes));
        ASSERT_EQ(answer["success"], true) << answer.dump();
        const int number = answer["win_number"];
        const int bonus = answer["bonus"];
        ASSERT_GE(number, 0);
        ASSERT_LE(number, 36);
        // Win values are indexed by number and leave out the bonus, which multiplies the whole
        // win. A first spin that wins 20 would end at 1000 - 22 + 20 = 998.
        const int64_t won = int64_t{WinValues::Of(Table(), stakes)[static_cast<size_t>(number)]} * bonus;
        EXPECT_EQ(answer["total_coupon_amount"], won);
        EXPECT_DOUBLE_EQ(answer["balance"].get<double>(), before - 22 + static_cast<double>(won));
        EXPECT_DOUBLE_EQ(Balance(), answer["balance"].get<double>());
        EXPECT_EQ(answer["play_count"], spin);
        EXPECT_EQ(answer["history_number"][0], number);
        EXPECT_EQ(answer["history_bonus"][0], bonus);
        // The history is twelve long from the first spin on, before twelve spins were made.
        EXPECT_EQ(answer["history_number"].size(), 12u);
        paid += won;
        charged += 22;
    }
    // Guards against thirty losing spins, which would leave the paying side untested.
    EXPECT_GT(paid, 0);
    EXPECT_DOUBLE_EQ(Balance(), 1000 - static_cast<double>(charged - paid));
}

// Starts each case from a bet of 10 on 17 that is valid or from a form broken in one respect, and
// expects the balance to stay at 1000 throughout.
TEST_F(SpinGameRoutesTest, RefusesWhatDoesNotAddUpWithoutCharging) {
    const std::vector<int> stakes = Stakes({{"17", 10}});
    // Overwrites one field after the form is built, so the remaining fields still describe the
    // original bet and the mismatch is confined to that field.
    auto withField = [&](const std::string& name, const std::string& value) {
        devserver::FormFields fields = Fields(stakes);
        for (auto& [n, v] : fields)
            if (n == name) v = value;
        return fields;
    };
    struct Case {
        const char* name;
        devserver::FormFields fields;
    };
    std::vector<int> overMax = Stakes({{"17", 5001}});
    std::vector<int> wrongWins = WinValues::Of(Table(), stakes);
    // Changes the entry for 17 alone, so stakes and total still agree and the win values are what
    // the server has to catch.
    wrongWins[17] = 720;
    // All forms are built before the first spin, with the credit taken from a balance of 1000.
    // Refusals leave the balance alone, so the later forms are not outdated by the earlier ones.
    const std::vector<Case> cases{
        {"total not the stakes' sum", withField("total_bet_amount", "11")},
        {"no stakes", Fields(std::vector<int>(156, 0))},
        {"above a spot's maximum", Fields(overMax)},
        {"a short stakes array", withField("bet_values", "[10]")},
        {"win values the table does not give", withField("win_values", BetForm::CompactJson(wrongWins))},
        {"more than the balance", Fields(Stakes({{"Red", 1001}}))},
        {"an unknown game", withField("game_code", "G-99")},
    };
    for (const Case& c : cases) {
        const auto answer = Spin(c.fields);
        EXPECT_EQ(answer["success"], false) << c.name;
        EXPECT_DOUBLE_EQ(Balance(), 1000) << c.name;
    }
    // A form without its required fields is an HTTP error, unlike the refusals above, which are
    // regular answers with success false.
    EXPECT_EQ(PostKeyed(paths::kSmartBet, {{"game_code", "G-25"}}, key_).status, 400);
    EXPECT_EQ(Json(PostKeyed(paths::kSmartBet, Fields(stakes), "stale"))["message"], "expired");
    EXPECT_DOUBLE_EQ(Balance(), 1000);
}

}  // namespace
