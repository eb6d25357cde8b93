// Roulette Spin against the local game server on one stepped clock, entered from the lobby's button as a
// player does: ten spins of random stakes placed by touches, each ball resting in the server's pocket
// and the balance the server's after every spin; then the ways a spin fails. Writes the screenshots of
// the table with chips and of the wheel mid-spin (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>

#include "Roulette/RouletteTableBuilder.h"
#include "Shell/gameData.h"
#include "ShellScenes.h"
#include "SpinGame/BrownRoulette/BrownRoulette.h"
#include "SpinGame/BrownRoulette/SpinRoulette.h"
#include "devserver/ServerPaths.h"
#include "platform/core/NumberFormat.h"
#include "platform/render/Renderer.h"
#include "platform/testing/UiTesting.h"

namespace {

constexpr double kFps = 30;
namespace paths = devserver::paths;

class RouletteSpinTest : public e2e::ShellSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartAtLogin());
        LogIn("demo", "demo123");
        ASSERT_TRUE(Enter());
    }

    bool Enter() {
        if (!LobbyReady()) return false;
        h.RunFor(0.1);  // the row's paging starts once the row is laid out
        // The spin game is on the row's second page.
        if (!platform::testing::ClickButton(h.GetEngine(), h.Find("Canvas/RightArrow"))) return false;
        h.RunFor(0.5);
        if (!EnterGame("Btn_rouletteSpin", "BrownRoulette")) return false;
        game = h.FindComponent<BrownRoulette>("BrownRoulette");
        return game != nullptr;
    }

    void Click(const std::string& path) {
        platform::Object* target = h.Find("Canvas/" + path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), target)) << path;
        h.Frame();
    }
    void Stake(const std::string& spot, int chip) {
        Click("Chip " + std::to_string(chip));
        Click("Table/Spot " + spot);
    }
    size_t SpinPosts() { return h.Server().Requests().ForPath(paths::kSmartBet).size(); }
    // The number whose pocket holds the ball.
    int NumberUnderBall() const {
        const SpinRouletteMotion& m = game->wheelSpinner->Motion();
        const auto& order = m.Def().wheel.wheelOrder;
        const double relative = std::fmod(m.WheelAngle() - m.BallAngle() + 360 * 1000.0, 360.0);
        const long pocket = std::lround(relative / (360.0 / order.size())) % static_cast<long>(order.size());
        return order[static_cast<size_t>(pocket)];
    }
    bool BettingOpen() const { return game->SpinButton && game->BetPosButtons[0]->IsInteractable(); }

    BrownRoulette* game = nullptr;
};

TEST_F(RouletteSpinTest, TenSpinsOfRandomStakesRestInTheServersPocketWithItsBalance) {
    auto renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
    ASSERT_TRUE(renderer);
    std::filesystem::create_directories("screenshots");
    std::mt19937 random(2025);
    const RouletteTable table = RouletteTableBuilder::European();
    const std::array<int, 5> chips{2, 5, 10, 50, 100};
    int wins = 0;
    for (int spin = 0; spin < 10; ++spin) {
        ASSERT_TRUE(h.RunUntil([&] { return BettingOpen(); }, 10, kFps)) << "spin " << spin;
        ASSERT_EQ(gameData::playerCredit, ServerBalance()) << "spin " << spin;
        EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));
        if (spin == 0) {  // a table worth a picture: inside, outside and zero bets
            Stake("17", 10);
            Stake("Split 0-3", 5);
            Stake("Corner 25-26-28-29", 2);
            Stake("Red", 50);
            Stake("Column 2", 100);
            Stake("Twelve 13-24", 500);
        }
        const int spots = std::uniform_int_distribution<int>(1, 6)(random);
        for (int k = 0; k < spots; ++k) {
            const size_t spot = std::uniform_int_distribution<size_t>(0, table.PositionCount() - 1)(random);
            Stake(table.Position(spot).name, chips[std::uniform_int_distribution<size_t>(0, 4)(random)]);
        }
        const double before = ServerBalance();
        const int staked = game->BetRules().TotalBet();
        ASSERT_GT(staked, 0);
        if (spin == 0) {
            h.RunFor(0.5, kFps);
            EXPECT_TRUE(renderer->SaveScreenshot("screenshots/roulette-spin-table.png"));
        }
        Click("Spin");
        if (spin == 0) {
            h.RunFor(2.0, kFps);
            EXPECT_TRUE(renderer->SaveScreenshot("screenshots/roulette-spin-wheel.png"));
        }
        ASSERT_TRUE(
            h.RunUntil([&] { return gameData::betAccepted && !game->wheelSpinner->isSpinning(); }, 12, kFps))
            << "spin " << spin;
        EXPECT_EQ(NumberUnderBall(), gameData::winNumber) << "spin " << spin;
        EXPECT_EQ(game->finalWinNoTxt->GetText(), std::to_string(gameData::winNumber));
        EXPECT_DOUBLE_EQ(ServerBalance(), before - staked + gameData::winAmount) << "spin " << spin;
        wins += gameData::winAmount > 0;
    }
    EXPECT_EQ(SpinPosts(), 10u);
    ASSERT_TRUE(h.RunUntil([&] { return BettingOpen(); }, 10, kFps));
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
    EXPECT_GT(wins, 0);
}

TEST_F(RouletteSpinTest, FailedSpinsLeaveTheGameWithoutASecondCharge) {
    struct Case {
        const char* what;
        std::function<void(devserver::DevServer&)> fault;
        const char* scene;
        bool charged;
    };
    const std::vector<Case> cases{
        {"500 three times: not repeated",
         [](devserver::DevServer& s) {
             s.Faults().Set(paths::kSmartBet, devserver::RouteFault::Status(500, "", 3));
         },
         "Lobby", false},
        {"expired", [](devserver::DevServer& s) { s.Players().EndSessionsOf("demo"); }, "Login", false},
        {"another message",
         [](devserver::DevServer& s) {
             s.Faults().Set(paths::kSmartBet, devserver::RouteFault::Refuse("Closed", 1));
         },
         "Lobby", false},
        {"a malformed body",
         [](devserver::DevServer& s) {
             devserver::RouteFault f;
             f.malformedBody = true;
             f.times = 1;
             s.Faults().Set(paths::kSmartBet, f);
         },
         "Lobby", true},
        {"an answer at 4.1 s",
         [](devserver::DevServer& s) {
             s.Faults().Set(paths::kSmartBet, devserver::RouteFault::Delay(4100, 1));
         },
         "Lobby", true},
    };
    for (const Case& c : cases) {
        if (h.ActiveScene() == "Login") {
            h.Frame();
            LogIn("demo", "demo123");
        }
        if (h.ActiveScene() != "BrownRoulette") {
            ASSERT_TRUE(Enter()) << c.what;
        }
        ASSERT_TRUE(h.RunUntil([&] { return BettingOpen(); }, 5, kFps)) << c.what;
        Stake("Red", 10);
        const double before = ServerBalance();
        const size_t posts = SpinPosts();
        c.fault(h.Server());
        Click("Spin");
        ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() != "BrownRoulette"; }, 8, kFps)) << c.what;
        EXPECT_EQ(h.ActiveScene(), c.scene) << c.what;
        EXPECT_EQ(SpinPosts(), posts + 1) << c.what << ": tried once";
        // A refused or failed spin costs nothing; one the server played was paid in the same step.
        if (!c.charged) {
            EXPECT_DOUBLE_EQ(ServerBalance(), before) << c.what;
        }
        h.Server().Faults().ClearAll();
    }
}

TEST_F(RouletteSpinTest, AnAnswerAtThreePointNineSecondsIsStillShown) {
    ASSERT_TRUE(h.RunUntil([&] { return BettingOpen(); }, 5, kFps));
    Stake("Black", 10);
    Stake("Red", 10);
    Stake("0", 5);
    h.Server().Faults().Set(paths::kSmartBet, devserver::RouteFault::Delay(3900, 1));
    Click("Spin");
    h.Frame(1 / kFps);  // the post reaches the server, which holds its answer
    const auto posts = h.Server().Requests().ForPath(paths::kSmartBet);
    ASSERT_EQ(posts.size(), 1u);
    const int64_t due = posts.front().timeMillis + 3900;
    // The held answer goes out on the server's thread once its time has come; the frame after waits for it
    // to be sent and received, so the answer lands in the frame it is due, however busy the machine.
    for (int frame = 0; frame < 200 && !gameData::betAccepted; ++frame) {
        if (platform::FrameClock::Main().UtcUnixMillis() >= due) h.SettleHeldAnswers();
        h.Frame(1 / kFps);
    }
    ASSERT_TRUE(
        h.RunUntil([&] { return gameData::betAccepted && !game->wheelSpinner->isSpinning(); }, 12, kFps));
    EXPECT_EQ(h.ActiveScene(), "BrownRoulette");
    EXPECT_EQ(NumberUnderBall(), gameData::winNumber);
    ASSERT_TRUE(h.RunUntil([&] { return BettingOpen(); }, 8, kFps));
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
}

}  // namespace
