// The Blue and the Green roulette against the local game server over a real WebSocket, entered from the
// lobby, on one stepped clock, for each colourway: the join, a bet by touches, the ball in the pocket of
// the server's number, the balance the server's after the refresh, and ten rounds of random stakes
// without drift. Writes screenshots of the table with chips and of the tilted wheel mid-spin
// (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Roulette/WheelSpinMotion.h"
#include "Shell/gameData.h"
#include "SocketGame/BlueRoulette/BlueRouletteWheel.h"
#include "SocketGame/BlueRoulette/managerBlueRoulette.h"
#include "SocketGameSession.h"
#include "devserver/RouletteSocketTable.h"
#include "devserver/SocketGameServer.h"
#include "platform/core/NumberFormat.h"

namespace {

// Ten steps per simulated second, coarser than in the other two tests. The resting position of the
// ball must come out exact all the same.
constexpr double kFps = 10;

// One colourway: the lobby button, the scene's name, the prefix of the screenshot files, and the
// DevServer method that returns its game server. The same tests run for each value.
struct Colour {
    const char* button;
    const char* scene;
    const char* shot;
    devserver::SocketGameServer* (devserver::DevServer::*server)();
};

class BlueRouletteE2ETest : public e2e::SocketGameSession, public ::testing::WithParamInterface<Colour> {
protected:
    // Static for the base class constructor, which receives the settings before this object's own
    // members may be used. The seed makes the drawn numbers repeatable.
    static devserver::ServerSettings Settings() {
        devserver::ServerSettings settings;
        settings.seed = 11;
        return settings;
    }
    BlueRouletteE2ETest() : SocketGameSession(Settings(), kFps) {}

    // Calls the colour's accessor through its member pointer. The inner parentheses are needed
    // because a call binds more tightly than the .* operator.
    devserver::SocketGameServer* Server() { return (h.Server().*GetParam().server)(); }
    // Names the concrete table type, which is what gives the tests LastNumber.
    devserver::RouletteSocketTable& Table() { return Server()->TableOf<devserver::RouletteSocketTable>(); }

    void SetUp() override {
        UseServer([this] { return Server(); });
        game = LogInAndEnter<managerBlueRoulette>(GetParam().button, GetParam().scene, "BlueRoulette");
        ASSERT_NE(game, nullptr);
    }

    // Supplies this game's own argument to the base method that it hides.
    bool WaitForBetting() { return SocketGameSession::WaitForBetting(13); }

    void Stake(const std::string& spot, int chip) {
        Click("Canvas/Chip " + std::to_string(chip));
        Click("Canvas/Table/Spot " + spot);
    }

    managerBlueRoulette* game = nullptr;
};

TEST_P(BlueRouletteE2ETest, ARoundIsBetSpunToTheServersPocketAndRefreshed) {
    renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(WaitForBetting());
    const double before = ServerBalance();
    ASSERT_EQ(gameData::playerCredit, before);
    Stake("17", 10);
    Stake("Split 17-20", 5);
    Stake("Red", 50);
    Stake("0", 2);
    // 10 + 5 + 50 + 2 = 67, written without decimals.
    EXPECT_EQ(game->totalBetTxt->GetText(), "67");
    h.RunFor(0.5, kFps);
    EXPECT_TRUE(Save(std::string(GetParam().shot) + "-table.png"));

    ASSERT_TRUE(h.RunUntil([] { return gameData::previousBetAmount == 67; }, 30, kFps));
    EXPECT_EQ(ServerBalance(), before - 67);
    ASSERT_TRUE(h.RunUntil([&] { return game->wheelSpinner->Motion().IsSpinning(); }, 30, kFps));
    // The server has a number by the time the wheel spins. The check comes first, because reading
    // an empty optional is undefined.
    ASSERT_TRUE(Table().LastNumber());
    const int number = *Table().LastNumber();
    EXPECT_EQ(gameData::winNumber, number);
    h.RunFor(3, kFps);
    EXPECT_TRUE(Save(std::string(GetParam().shot) + "-spin.png"));
    ASSERT_TRUE(h.RunUntil([&] { return !game->wheelSpinner->Motion().IsSpinning(); }, 10, kFps));
    const WheelSpinMotion& m = game->wheelSpinner->Motion();
    // This wheel has 37 pockets, with a single zero, so each is about 9.73 degrees wide.
    const double pocket = 360.0 / 37;
    // The ball's angle relative to the wheel, plus the pocket's own offset, must come to whole
    // turns. The pocket at index 10 lies at 97.297 degrees, so a difference of -97.297 gives 0.
    // Adding 36000, a hundred turns, keeps fmod's argument positive without changing the result.
    const double relative =
        std::fmod(m.BallAngle() - m.WheelAngle() + *m.PocketOf(number) * pocket + 36000, 360);
    // A tiny rounding error can land just below a full turn instead of just above zero.
    // 359.9999999 is only 0.0000001 away from the pocket, so the shorter way round is compared.
    EXPECT_LT(std::min(relative, 360 - relative), 1e-6) << "the ball rests in " << number << "'s pocket";
    EXPECT_EQ(game->finalWinNoTxt->GetText(), std::to_string(number));

    ASSERT_TRUE(WaitForRefresh());
    h.RunFor(4, kFps);  // the refresh, 3.5 s after the wheel stopped
    EXPECT_DOUBLE_EQ(ServerBalance(), before - 67 + gameData::winAmount);
    EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));
}

TEST_P(BlueRouletteE2ETest, TenRoundsOfRandomStakesKeepTheServersBalance) {
    std::mt19937 random(5);
    const std::vector<std::string> spots{"0",   "5",     "17",  "32",      "Split 17-20",
                                         "Red", "Black", "Odd", "Column 2"};
    const std::vector<int> chips{2, 5, 10, 50};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(WaitForBetting());
        ASSERT_EQ(gameData::playerCredit, ServerBalance());
        const double before = ServerBalance();
        // Between 1 and 4 stakes; a spot drawn twice simply holds both chips.
        const int count = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < count; ++k) Stake(spots[random() % spots.size()], chips[random() % chips.size()]);
        const int total = gameData::totalBet;
        ASSERT_GT(total, 0);
        ASSERT_TRUE(WaitForRefresh());
        EXPECT_DOUBLE_EQ(ServerBalance(), before - total + gameData::winAmount);
        // Still this round's number, as the next one has not been drawn when the refresh arrives.
        EXPECT_EQ(gameData::winNumber, *Table().LastNumber());
    }
}

// Runs both tests once for each colour, four in all. The scene's name becomes the suffix of the
// test's name, which must be unique and may hold only letters, digits and underscores; the
// screenshot prefix has a hyphen and would not do.
INSTANTIATE_TEST_SUITE_P(Colours, BlueRouletteE2ETest,
                         ::testing::Values(Colour{"Btn_blueRoulette", "BlueRoulette", "blue-roulette",
                                                  &devserver::DevServer::BlueRoulette},
                                           Colour{"Btn_greenRoulette", "GreenRoulette", "green-roulette",
                                                  &devserver::DevServer::GreenRoulette}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
