// The double-zero roulette's controller in a small scene of three spots on the stepped clock, with a
// scripted HTTP transport: a round with a win taken, the fetch on hold, a failing bet route, the long press.
#include <gtest/gtest.h>

#include <map>

#include "Roulette/RouletteColours.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"
#include "client/Roulette/RouletteSceneFixture.h"
#include "client/TakeGame/ScriptedHttp.h"
#include "platform/core/Scene.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/TestHarness.h"

namespace {

using platform::testing::TestHarness;

constexpr const char* kBet = "http://take.test/bet";
constexpr const char* kWin = "http://take.test/win";
constexpr const char* kClaim = "http://take.test/claim";
constexpr const char* kAdjust = "http://take.test/adjust";

// The spots 17 (straight up), Column 2 (which holds 17) and Red; only 17 has a straight-up spot here.
RouletteTable FixtureTable() {
    std::vector<int> red(RouletteColours::redNo.begin(), RouletteColours::redNo.end());
    std::vector<int> column2;
    // The twelve numbers 2, 5, 8 and so on to 35, with 17 among them.
    for (int n = 2; n <= 35; n += 3) column2.push_back(n);
    // The order matters: spot 0 is 17, 1 is Column 2 and 2 is Red, both in BetPosButtons and in
    // the bet values sent.
    std::vector<RoulettePosition> spots{{"17", "Straight", {17}, 0, 5000, {0, 1}},
                                        {"Column 2", "Columns", column2, 0, 5000, {}},
                                        {"Red", "Groups", red, 0, 5000, {}}};
    // Maps each of the 38 outcomes to its straight-up spot. 3 is one past the last index, so only
    // 17, set to 0 below, points at a real spot.
    std::vector<size_t> straights(38, 3);  // no spot of this table
    straights[17] = 0;
    return RouletteTable(std::move(spots), std::move(straights));
}

using roulette_fixture::FixtureWheel;

class AmericanFunRltScene : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::gameCode = "G-19";
        gameData::roomAuth = "Authorization";
        gameData::gameKey = "session-1";
        gameData::takeGameBetSendURL = kBet;
        gameData::takeGameWinURL = kWin;
        gameData::takeGameClaimURL = kClaim;
        gameData::timerAdjustURL = kAdjust;
        gameData::playerCredit = 100;
        gameData::totalGameTime = 60;
        // Answers are looked up when a request arrives, so a test may fill or change them after
        // SetUp, even between two requests.
        auto http =
            std::make_unique<ScriptedHttp>([this](const platform::HttpRequest& r) { return Answer(r); });
        // The raw pointer is kept before ownership moves to the network system, so the tests can
        // still read what was sent. The local variable hides the member, hence this->.
        this->http = http.get();
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::move(http));
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
        // Empty scenes that give the controller somewhere to go, so leaving the game shows up in
        // ActiveScene.
        h.Register("Lobby", [](platform::Scene&) {});
        h.Register("Login", [](platform::Scene&) {});
        h.Register("AmericanFunRlt", [this](platform::Scene& s) { Build(s); });
    }

    // Runs on each load of the scene and replaces both pointers; a button or wheel kept from
    // before another Enter belongs to the old scene.
    void Build(platform::Scene& scene) {
        const roulette_fixture::AmericanScene built =
            roulette_fixture::BuildAmericanScene(scene, FixtureTable());
        game = built.game;
        wheel = built.wheel;
    }

    // Each address has its own queue, and one with nothing queued yields no result at all. With
    // hold, hold, win queued, the first three requests get them in turn and any later one gets the
    // win again.
    std::optional<platform::HttpResult> Answer(const platform::HttpRequest& r) {
        auto& queue = answers[r.url];
        if (queue.empty()) return std::nullopt;
        // Copied before the erase, which would destroy the element.
        platform::HttpResult result = queue.front();
        if (queue.size() > 1) queue.erase(queue.begin());  // the last answer repeats
        return result;
    }

    // Enters the game as the loader leaves it: the clock running with `seconds` to the draw.
    void Enter(int seconds) {
        // The clock is set before the load so the controller starts with the right time, and again
        // on each later Enter.
        TimeManager::Instance()->SyncClock(1000, 1000 + seconds, 0);
        h.Scenes().LoadSceneNow("AmericanFunRlt");
        h.Step();
    }

    // An unset reference gives a marker text, so a missing label fails the comparison instead of
    // crashing the test.
    std::string Text(const platform::Ref<platform::Text>& text) { return text ? text->GetText() : "<none>"; }

    // Returns the first field of that name; an absent one reads as "<missing>", which keeps it
    // apart from an empty value.
    std::string FieldOf(const platform::HttpRequest& r, const std::string& name) {
        for (const auto& f : r.form)
            if (f.name == name) return f.value;
        return "<missing>";
    }

    TestHarness h;
    ScriptedHttp* http = nullptr;
    std::map<std::string, std::vector<platform::HttpResult>> answers;
    AmericanFunRlt* game = nullptr;
    FixtureWheel* wheel = nullptr;
};

TEST_F(AmericanFunRltScene, ARoundWithAWinTakenEndsOnTheServersBalance) {
    answers[kBet] = {ScriptedHttp::Ok(R"({"success":true})")};
    answers[kWin] = {
        ScriptedHttp::Ok(R"({"success":"OnHold"})"), ScriptedHttp::Ok(R"({"success":"OnHold"})"),
        ScriptedHttp::Ok(R"({"success":true,"total_coupon_amount":180,"win_number":17,"bonus":1,)"
                         R"("history_number":[17,5],"history_bonus":[1,1]})")};
    answers[kClaim] = {ScriptedHttp::Ok(
        R"({"success":true,"balance":275.5,"play_count":3,"history_number":[17,5],"history_bonus":[1,1],)"
        R"("last_win_number":17,"last_bonus":1,"game_counter":1,"currentServerTimeStamp":2000,)"
        R"("nextDrawTimeStamp":2050})")};
    Enter(14);
    EXPECT_EQ(Text(game->msgTxt), "Please Bet to Start Game . Minimum Bet = 1");
    // One chip of 5 on number 17: the credit drops from 100 to 95 as soon as it is placed.
    game->PlaceBet(0, *game->BetPosButtons[0]);
    EXPECT_EQ(Text(game->balanceTxt), "95.00");
    EXPECT_EQ(Text(game->totalBetTxt), "5");
    EXPECT_EQ(Text(game->BetPosButtons[0]->valTxt), "5");

    // Nobody presses the bet button in this test; the bet goes out by itself when the countdown
    // reaches 10.
    ASSERT_TRUE(h.RunUntil([&] { return http->CountTo(kBet) > 0; }, 5));
    EXPECT_EQ(TimeManager::Instance()->CurrentSecond(), 10);
    // back() is the bet only because no other request has followed it yet.
    const platform::HttpRequest& bet = http->sent.back();
    ASSERT_TRUE(bet.header);
    EXPECT_EQ(bet.header->name, "Authorization");
    EXPECT_EQ(bet.header->value, "Bearer session-1");
    std::vector<std::string> names;
    for (const auto& f : bet.form) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"game_code", "action", "game_type", "bet_values", "win_values",
                                               "player_credit", "total_bet_amount"}));
    EXPECT_EQ(FieldOf(bet, "bet_values"), "[5,0,0]");
    std::string winValues = "[";
    // One entry per outcome, 37 standing for double zero. The 5 staked on 17 returns 5 * 36 = 180
    // there, and the other outcomes win nothing.
    for (int n = 0; n < 38; ++n) winValues += (n ? "," : "") + std::to_string(n == 17 ? 180 : 0);
    EXPECT_EQ(FieldOf(bet, "win_values"), winValues + "]");
    // The credit sent already has the stake taken off.
    EXPECT_EQ(FieldOf(bet, "player_credit"), "95");
    EXPECT_EQ(FieldOf(bet, "total_bet_amount"), "5");
    // The reply is handled a frame after the request, so the message and the stored bet are
    // checked only now.
    h.Step();
    EXPECT_EQ(Text(game->msgTxt), "Bet Accepted");
    EXPECT_TRUE(gameData::betAccepted);
    EXPECT_EQ(gameData::betArray, (std::vector<int>{5, 0, 0}));

    // The result after two polls on hold, the draw at 0 s, the outcome 8 s later.
    ASSERT_TRUE(h.RunUntil([&] { return !wheel->spins.empty(); }, 11));
    // Two holds and the result make three requests; once the result is in, polling stops.
    EXPECT_EQ(http->CountTo(kWin), 3u);
    EXPECT_EQ(wheel->spins, std::vector<int>{17});
    EXPECT_EQ(Text(game->msgTxt), "Real Game");
    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Phase() == TakePhase::WinWaiting; }, 9));
    EXPECT_EQ(Text(game->msgTxt), "Congratulation!!! You Win.");
    EXPECT_EQ(Text(game->totalWinTxt), "180");
    EXPECT_TRUE(game->TakeButton->IsInteractable());

    // The claim is answered on the next frame, well inside the half second of the take animation.
    game->takeButtonClicked();
    // The button is disabled within the click, before any reply, so a second press cannot claim
    // again.
    EXPECT_FALSE(game->TakeButton->IsInteractable());
    h.RunFor(1.0);
    EXPECT_EQ(http->CountTo(kClaim), 1u);
    EXPECT_EQ(FieldOf(http->sent.back(), "action"), "Claiming");
    // The local sum would be 95 + 180 = 275; the extra half shows that the server's balance is the
    // one taken over.
    EXPECT_EQ(Text(game->balanceTxt), "275.50");
    EXPECT_EQ(gameData::playerCredit, 275.5);
    EXPECT_EQ(gameData::winAmount, 0);
    EXPECT_EQ(wheel->rest, 17);
    EXPECT_EQ(Text(game->msgTxt), "Please Bet to Start Game . Minimum Bet = 1");  // 50 s left: bets open
    EXPECT_TRUE(game->PrevButton->IsInteractable());                              // rebet offered
}

TEST_F(AmericanFunRltScene, ABetRouteFailingThreeTimesLeavesForTheLobby) {
    // The single queued answer repeats, so every retry meets the same failure.
    answers[kBet] = {ScriptedHttp::Status(500, R"({"success":false})")};
    Enter(12);
    game->PlaceBet(0, *game->BetPosButtons[0]);
    // Sends the bet at 12 s instead of waiting for the automatic one at 10.
    game->BetButtonClick();
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Lobby"; }, 5));
    EXPECT_EQ(http->CountTo(kBet), 3u);
    EXPECT_TRUE(h.Log().Contains("Bet sending error....."));
    // Each of the three failed requests logs its own line, the last one included, before the game
    // leaves.
    EXPECT_EQ(h.Log().Count("Request failed. Retries left: "), 3u);
}

TEST_F(AmericanFunRltScene, AnExpiredResyncLeavesForLoginAndARefusedOneKeepsTheClock) {
    answers[kAdjust] = {ScriptedHttp::Ok(R"({"success":false,"message":"busy"})")};
    Enter(31);
    ASSERT_TRUE(h.RunUntil([&] { return http->CountTo(kAdjust) > 0; }, 2));
    h.RunFor(1.5);
    EXPECT_EQ(h.ActiveScene(), "AmericanFunRlt");
    // The refusal carries no times, so the countdown from 31 simply goes on, and it does not
    // trigger a second request.
    EXPECT_EQ(TimeManager::Instance()->CurrentSecond(), 29);
    EXPECT_EQ(http->CountTo(kAdjust), 1u);

    // Replaces the refused answer before the scene is entered again, so the new request meets the
    // expired one.
    answers[kAdjust] = {ScriptedHttp::Ok(R"({"success":false,"message":"expired"})")};
    Enter(30);
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 1));
}

TEST_F(AmericanFunRltScene, HoldingASpotRepeatsChipsOnlyWithTheLongPressOn) {
    for (int flag : {0, 1}) {
        gameData::LobbyReset();  // as after a stay in the lobby
        gameData::longPressBet = flag;
        gameData::playerCredit = 100;
        // Reloads the scene, so the second pass starts with fresh spots and a full 40 s.
        Enter(40);
        platform::Button* spot = game->BetPosButtons[1]->PositionButton();
        // The events are raised on the button itself, in the order of a real press: down, hold,
        // up, click.
        spot->OnPointerDown().Raise(platform::PointerEventData{});
        // Frames of 0.02 s: the first repeat at 0.5 s falls on frame 25 and the next, 0.12 s
        // later, on frame 31.
        h.RunFor(1.0, 50);  // frames that land on the hold's times
        spot->OnPointerUp().Raise(platform::PointerEventData{});
        spot->OnPointerClick().Raise(platform::PointerEventData{});
        // On: chips at 0.5, 0.62, 0.74, 0.86 and 0.98 s, none for the closing click; off: the click's one.
        EXPECT_EQ(game->BetPosButtons[1]->BetVal, flag == 1 ? 25 : 5) << flag;
        // Whatever is staked must have left the credit: 75 + 25 with the long press on, 95 + 5
        // with it off.
        EXPECT_EQ(gameData::playerCredit + gameData::totalBet, 100) << flag;
    }
}

}  // namespace
