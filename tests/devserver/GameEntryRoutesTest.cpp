/*
 * Checks what a player gets on entering a game through the take and smart entry routes: balance,
 * stakes, histories and the times of the running round. SetUp logs in once and keeps the key, and
 * Enter() posts a game code with it. The round times are derived from the fixture's clock, so they
 * can be compared with exact numbers.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"

using namespace devtest;
namespace paths = devserver::paths;

namespace {

class GameEntryRoutesTest : public DevServerFixture {
protected:
    nlohmann::ordered_json Enter(std::string_view path, const std::string& code) {
        return Json(PostKeyed(path, {{"game_code", code}, {"action", "gameload"}}, key_));
    }

    // The order matters: the login needs the server and client that the base SetUp creates.
    void SetUp() override {
        DevServerFixture::SetUp();
        key_ = Login();
    }

    std::string key_;
};

}  // namespace

TEST_F(GameEntryRoutesTest, TakeEntryCarriesTheRunningRoundAndOneStakePerPosition) {
    server_.Players().SetBalance("demo", 480.5);
    struct Case {
        const char* code;
        size_t stakes;
        int highestNumber;
    };
    // Each row gives the number of stake positions and the highest number the history may hold,
    // which differ by game.
    const Case cases[] = {
        {"G-19", 160, 37}, {"G-20", 156, 36}, {"G-9", 12, 11}, {"G-10", 10, 9}, {"G-77", 10, 9}};
    for (const auto& c : cases) {
        auto body = Enter(paths::kTakeStart, c.code);
        EXPECT_EQ(body["success"], true) << c.code;
        EXPECT_EQ(body["game_code"], c.code);
        EXPECT_EQ(body["balance"], 480.5);
        EXPECT_EQ(body["total_play"], 0);
        // One comparison checks both the length and that every stake is zero, as nothing has been
        // bet yet.
        EXPECT_EQ(body["coupon_details"], nlohmann::ordered_json(std::vector<int>(c.stakes, 0))) << c.code;
        ASSERT_EQ(body["history_number"].size(), body["history_bonus"].size());
        // Without this check an empty history would pass the loop below unnoticed, and the
        // comparison with its first element would mean nothing.
        ASSERT_FALSE(body["history_number"].empty());
        for (int number : body["history_number"]) {
            EXPECT_GE(number, 0);
            EXPECT_LE(number, c.highestNumber) << c.code;
        }
        // The history runs from the newest result to the oldest.
        EXPECT_EQ(body["last_win_number"], body["history_number"][0]);
        EXPECT_EQ(body["game_total_counter"], 60);
        // The fixture's clock stands 30.25 s before a draw.
        EXPECT_EQ(body["currentServerTimeStamp"], 1'700'000'010);
        // Stamps are whole seconds: the clock stands at 1'700'000'010.250, which is sent as
        // ...010. The draw is at ...040, so the counter below is 40 - 10 = 30.
        EXPECT_EQ(body["nextDrawTimeStamp"], 1'700'000'040);
        EXPECT_EQ(body["game_counter"], 30);
    }
}

TEST_F(GameEntryRoutesTest, RoruzoZadStakesComeAsThreeBoards) {
    // This game sends an object with three arrays where the others send one flat array.
    auto stakes = Enter(paths::kTakeStart, "G-22")["coupon_details"];
    EXPECT_EQ(stakes["single"].size(), 10u);
    EXPECT_EQ(stakes["double"].size(), 100u);
    EXPECT_EQ(stakes["triple"].size(), 1000u);
}

TEST_F(GameEntryRoutesTest, RoundStampsFollowTheInjectedClock) {
    // 10.25 + 31 = 41.25, sent as 41. The draw at 40 has passed, so the next one is 40 + 60 = 100.
    clock_.Advance(31.0);  // past the draw into the next round
    auto body = Enter(paths::kTakeStart, "G-9");
    EXPECT_EQ(body["currentServerTimeStamp"], 1'700'000'041);
    EXPECT_EQ(body["nextDrawTimeStamp"], 1'700'000'100);
}

TEST_F(GameEntryRoutesTest, SmartEntryCarriesHistoriesOnlyForTheSpinGames) {
    for (const char* code : {"G-13", "G-25"}) {
        auto body = Enter(paths::kSmartStart, code);
        EXPECT_EQ(body["success"], true);
        EXPECT_EQ(body["balance"], 10000.0);
        EXPECT_TRUE(body.contains("play_count"));
        EXPECT_FALSE(body["history_number"].empty()) << code;
    }
    for (const char* code : {"G-14", "G-24"}) {
        auto body = Enter(paths::kSmartStart, code);
        EXPECT_EQ(body["game_code"], code);
        // The field must be absent, not merely empty.
        EXPECT_FALSE(body.contains("history_number")) << code;
    }
}

TEST_F(GameEntryRoutesTest, TheSameSeedGivesTheSameHistories) {
    // Built from the same Settings() and reading the same clock, which is not stepped here, so
    // both servers answer for the same round.
    devserver::DevServer twin(Settings());
    ASSERT_TRUE(twin.Start());
    LoopbackClient twinClient(twin.Port());
    auto twinLogin = Json(twinClient.Post(std::string(paths::kLogin), LoginForm("demo", "demo123")));
    // The twin issues its own key, so the fixture's key_ is not used for it.
    Header twinAuth{twin.Settings().roomAuth, "Bearer " + twinLogin["data"]["entry_key"].get<std::string>()};
    auto twinBody = Json(twinClient.Post(std::string(paths::kTakeStart),
                                         {{"game_code", "G-19"}, {"action", "gameload"}}, twinAuth));
    auto body = Enter(paths::kTakeStart, "G-19");
    EXPECT_EQ(body["history_number"], twinBody["history_number"]);
    EXPECT_EQ(body["history_bonus"], twinBody["history_bonus"]);
}
