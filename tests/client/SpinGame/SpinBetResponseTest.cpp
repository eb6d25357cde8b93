// The spin answer read key by key: every key, missing keys, refusals, unreadable bodies and numbers off
// the wheel.
#include <gtest/gtest.h>

#include "SpinGame/SpinBetResponse.h"

namespace {

// Gives JSON bodies to SpinBetResponse::Parse and checks the fields that come out. The second
// argument is the count of numbers on the wheel, so 37 admits 0 to 36. Two flags are kept apart:
// readable says that the body could be understood, and success that the server took the bet, so a
// refusal is readable without being a success.
TEST(SpinBetResponse, ReadsEveryKeyAndKeepsTheWinsFraction) {
    const SpinBetResponse r = SpinBetResponse::Parse(
        R"({"success":true,"balance":1072.5,"play_count":8,"win_number":17,"bonus":2,)"
        R"("total_coupon_amount":72.5,"history_number":[17,3,-1],"history_bonus":[2,1,1]})",
        37);
    ASSERT_TRUE(r.readable) << r.error;
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.balance, 1072.5);
    EXPECT_EQ(r.playCount, 8);
    EXPECT_EQ(r.winNumber, 17);
    EXPECT_EQ(r.bonus, 2);
    EXPECT_EQ(r.winAmount, 72.5);
    // An entry of -1 is kept in the history, although as win_number it makes the answer
    // unreadable.
    EXPECT_EQ(r.historyNumber, (std::vector<int>{17, 3, -1}));
    EXPECT_EQ(r.historyBonus, (std::vector<int>{2, 1, 1}));
}

TEST(SpinBetResponse, MissingKeysReadAsZeroOrEmpty) {
    const SpinBetResponse r = SpinBetResponse::Parse(R"({"success":true})", 37);
    ASSERT_TRUE(r.readable);
    // 0 is also a real number on the wheel, so this value alone does not show that the key was
    // absent.
    EXPECT_EQ(r.winNumber, 0);
    EXPECT_EQ(r.bonus, 0);
    EXPECT_EQ(r.winAmount, 0);
    EXPECT_TRUE(r.historyNumber.empty());
}

TEST(SpinBetResponse, RefusalsCarryTheirMessage) {
    EXPECT_TRUE(SpinBetResponse::Parse(R"({"success":false,"message":"expired"})", 37).Expired());
    // There is no success key here: its absence counts as a refusal.
    const SpinBetResponse other = SpinBetResponse::Parse(R"({"message":"Not enough balance"})", 37);
    EXPECT_TRUE(other.readable);
    EXPECT_FALSE(other.success);
    EXPECT_FALSE(other.Expired());
    EXPECT_EQ(other.message, "Not enough balance");
}

TEST(SpinBetResponse, UnreadableAnswers) {
    // In order: no JSON, an array instead of an object, a number sent as a string, a list with one
    // wrong entry, and the numbers just above and just below the wheel.
    for (const char* body : {
             "<html>502</html>",
             "[1,2]",
             R"({"success":true,"win_number":"17"})",
             R"({"success":true,"history_number":[1,"x"]})",
             R"({"success":true,"win_number":37})",
             R"({"success":true,"win_number":-1})",
         }) {
        const SpinBetResponse r = SpinBetResponse::Parse(body, 37);
        EXPECT_FALSE(r.readable) << body;
        EXPECT_FALSE(r.error.empty()) << body;
    }
    // The highest number allowed, one below the count passed in.
    EXPECT_TRUE(SpinBetResponse::Parse(R"({"success":true,"win_number":36})", 37).readable);
}

}  // namespace
