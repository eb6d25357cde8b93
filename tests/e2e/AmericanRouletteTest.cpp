// The double-zero roulette against the local game server on one stepped clock, entered from the lobby's
// button as a player does: a round with straight, split, corner, column and group stakes placed by
// touches, the wheel stopping on the server's number, the win shown and taken; then twenty rounds of
// random stakes with the balance checked against the server's after each. Writes the screenshots of the
// table, the spin and the win (screenshots/ under the working directory).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

#include "Roulette/WinValues.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "Shell/lobby.h"
#include "Shell/login.h"
#include "ShellScenes.h"
#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"
#include "TakeGame/AmericanFunRlt/RouletteControllerAmerican.h"
#include "platform/core/NumberFormat.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Renderer.h"
#include "platform/testing/UiTesting.h"

namespace {

// Steps per simulated second, handed to RunFor and RunUntil here. Their time limits are seconds of
// the stepped clock, not of real time.
constexpr double kFps = 30;

class AmericanRouletteTest : public e2e::ShellSession {
protected:
    // The order matters: the lobby has to be ready before its button can be touched, and the scene
    // has to be entered before its components can be found. A fatal failure here keeps the test
    // body from running, so the tests use game and wheel without checking them for null.
    void SetUp() override {
        ASSERT_TRUE(StartAtLogin());
        LogIn("demo", "demo123");
        ASSERT_NE(LobbyReady(), nullptr);
        ASSERT_TRUE(EnterGame("Btn_zeduruzedar2", "AmericanFunRlt"));
        game = h.FindComponent<AmericanFunRlt>("AmericanFunRlt");
        wheel = h.FindComponent<RouletteControllerAmerican>("Canvas/WheelController");
        ASSERT_NE(game, nullptr);
        ASSERT_NE(wheel, nullptr);
    }

    // Betting open with time left to place and send, and the wheel's backdrop gone from the table.
    bool WaitForBetting() {
        // Betting position 0 stands for the whole table. More than 16 seconds must be left, so a
        // betting phase that is already running out is passed over and the wait goes on to the
        // next one. The limit of 130 simulated seconds leaves room for that.
        return h.RunUntil(
            [&] {
                return game->BetPosButtons[0]->IsEnabled() && TimeManager::Instance()->CurrentSecond() > 16 &&
                       !Backdrop();
            },
            130, kFps);
    }

    bool Backdrop() const { return game->BetLayoutControllerClass->BlackImage->GetObject().ActiveSelf(); }

    // An assertion that fails in here returns from Click only. The test is marked as failed, but
    // its caller carries on with the next line.
    void Click(const std::string& path, platform::PointerButton button = platform::PointerButton::Primary) {
        platform::Object* target = h.Find(path);
        ASSERT_NE(target, nullptr) << path;
        // Looked up before the click, so that a failure can name the object lying at the target's
        // centre, which is usually what covered the button.
        platform::Object* hit =
            platform::PointerInput::Of(h.GetEngine()).HitTest(platform::testing::ScreenCenterOf(*target));
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), target, button))
            << path << " under " << (hit ? hit->Name() : "nothing");
        // One frame lets the game act on the click before the caller looks at the result or clicks
        // again.
        h.Frame();
    }
    // Selects the chip, then touches the spot.
    void Stake(const std::string& spot, int chip) {
        // The chip comes first because the touch on the spot stakes whichever chip is selected.
        // Both names are built into scene paths, such as "Canvas/Chip 5" and "Canvas/Table/Spot
        // Split 17-20", so they have to match the objects' names exactly, spaces included.
        Click("Canvas/Chip " + std::to_string(chip));
        Click("Canvas/Table/Spot " + spot);
    }

    // Returns a copy, so the stakes as they were placed can still be compared after the round has
    // moved on. The index is the table position, the same one that RouletteTable::Find gives.
    std::vector<int> Stakes() const {
        auto s = game->Cycle().Book().Stakes();
        return {s.begin(), s.end()};
    }

    // Both are found anew by SetUp for each test and are not deleted here. They belong to the
    // game's scene, so the exit test leaves them alone once the lobby is back.
    AmericanFunRlt* game = nullptr;
    RouletteControllerAmerican* wheel = nullptr;
};

TEST_F(AmericanRouletteTest, ARoundOfInsideAndOutsideStakesIsWonAndTaken) {
    // Only this test saves screenshots, so only this one creates a renderer; the other two run
    // without it.
    renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(WaitForBetting());
    const double before = ServerBalance();
    ASSERT_EQ(gameData::playerCredit, before);
    // Red, Black, 0 and "00" together cover every number, so the round wins whatever is drawn.
    Stake("17", 5);
    Stake("Split 17-20", 10);
    Stake("Corner 1-2-4-5", 5);
    Stake("Column 2", 50);
    Stake("Red", 10);
    Stake("Black", 10);
    Stake("0", 5);
    Stake("00", 5);
    Click("Canvas/Table/Spot 00", platform::PointerButton::Secondary);  // one chip off again
    // The 5 on "00" has just been taken off, so this leaves exactly 1 there. The total is 5 + 10 +
    // 5 + 50 + 10 + 10 + 5 + 5 = 100, less 5, plus 1, which makes the 96 expected below.
    Stake("00", 1);
    const std::vector<int> stakes = Stakes();
    const RouletteTable& table = game->Table();
    EXPECT_EQ(stakes[*table.Find("00")], 1);
    EXPECT_EQ(game->totalBetTxt->GetText(), "96");
    EXPECT_TRUE(game->BetLayoutControllerClass->expanded);
    h.RunFor(0.8, kFps);
    EXPECT_TRUE(Save("american-table.png"));

    Click("Canvas/Bet");
    ASSERT_TRUE(h.RunUntil([] { return gameData::betAccepted; }, 10, kFps));
    // What was sent must match the book position by position, not just in total. The server has
    // taken the 96 by the time it accepts the bet, before any number is shown.
    EXPECT_EQ(gameData::betArray, stakes);
    EXPECT_EQ(ServerBalance(), before - 96);
    EXPECT_FALSE(game->BetLayoutControllerClass->expanded);

    ASSERT_TRUE(h.RunUntil([&] { return wheel->isSpinning; }, 70, kFps));
    // Kept in a local at the start of the spin, so that the ball, the marker and the history are
    // all held to the number known before the wheel stopped.
    const int number = gameData::winNumber;
    h.RunFor(2.5, kFps);
    EXPECT_TRUE(Save("american-spin.png"));
    ASSERT_TRUE(h.RunUntil([&] { return game->TakeButton->IsInteractable(); }, 10, kFps));
    EXPECT_EQ(wheel->NumberUnderBall(), number);
    EXPECT_EQ(game->msgTxt->GetText(), "Congratulation!!! You Win.");
    // WinValues gives one amount for each number, indexed by the number itself, with 37 standing
    // for "00". A bonus of 0 or 1 leaves the amount as it is, while a bonus of 3 triples it.
    const double won = static_cast<double>(WinValues::Of(table, stakes)[static_cast<size_t>(number)]) *
                       std::max(1, gameData::bonus);
    EXPECT_EQ(gameData::winAmount, won);
    EXPECT_TRUE(game->BetPosButtons[*table.StraightOf(number)]->winMarker->ActiveSelf());
    EXPECT_EQ(game->HistoryBox[0]->winNoTxt->GetText(), number == 37 ? "00" : std::to_string(number));
    h.RunFor(1.2, kFps);
    EXPECT_TRUE(Save("american-win.png"));

    Click("Canvas/TakeHolder/Take");
    // Two things show that the take is finished: the win is back to zero and the accepted bet is
    // cleared. The balances are compared only after a further three seconds.
    ASSERT_TRUE(h.RunUntil([] { return gameData::winAmount == 0 && !gameData::betAccepted; }, 10, kFps));
    h.RunFor(3, kFps);
    EXPECT_EQ(ServerBalance(), before - 96 + won);
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
    EXPECT_EQ(game->balanceTxt->GetText(), platform::NumberFormat::Format(ServerBalance(), "0.00"));

    // The marker stays on the winning number until the next chip goes down.
    TakeBetPos& marked = *game->BetPosButtons[*table.StraightOf(number)];
    // A whole new betting phase opens without touching the marker. Only the stake on Odd removes
    // it, and winMarkerOn has to follow the marker itself.
    ASSERT_TRUE(WaitForBetting());
    EXPECT_TRUE(marked.winMarker->ActiveSelf());
    Stake("Odd", 1);
    EXPECT_FALSE(marked.winMarker->ActiveSelf());
    EXPECT_FALSE(game->winMarkerOn);
}

TEST_F(AmericanRouletteTest, ExitInTheMiddleOfTheSpinLandsInTheLobbyWithTheServersBalance) {
    ASSERT_TRUE(WaitForBetting());
    Stake("Red", 5);
    Click("Canvas/Bet");
    ASSERT_TRUE(h.RunUntil([] { return gameData::betAccepted; }, 10, kFps));
    ASSERT_TRUE(h.RunUntil([&] { return wheel->isSpinning; }, 70, kFps));
    h.RunFor(2, kFps);  // the wheel zoomed over its backdrop
    // Makes sure the exit is touched while the backdrop is really up. Without this the test could
    // pass by leaving from the plain table.
    ASSERT_TRUE(Backdrop());
    Click("Canvas/Exit");
    lobby* screen = LobbyReady();
    ASSERT_NE(screen, nullptr);
    // The stake on Red may win or lose, so no fixed figure is expected, only agreement with the
    // server. The lobby writes the balance in its shortest form, unlike the two decimals at the
    // table.
    EXPECT_EQ(screen->playerBalanceTxt->GetText(), platform::NumberFormat::Shortest(ServerBalance()));
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
}

TEST_F(AmericanRouletteTest, TwentyRoundsOfRandomStakesKeepTheServersBalance) {
    // The fixed seed repeats the same stakes on each run with a given standard library; the
    // distributions may draw differently in another one.
    std::mt19937 random(2027);
    const std::array<int, 7> chips{1, 5, 10, 50, 100, 500, 1000};
    const RouletteTable& table = game->Table();
    int wins = 0, staked = 0;
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(WaitForBetting()) << "round " << round;
        ASSERT_EQ(gameData::playerCredit, ServerBalance()) << "round " << round;
        // Zero spots is a wanted case: the round then spins with nothing staked. The same spot can
        // be drawn twice, and its chips then add up.
        const int spots = std::uniform_int_distribution<int>(0, 6)(random);
        for (int k = 0; k < spots; ++k) {
            const size_t spot = std::uniform_int_distribution<size_t>(0, table.PositionCount() - 1)(random);
            // Indexes 0 to 3 pick 1, 5, 10 or 50, so six spots cost 300 at most in a round.
            const int chip = chips[std::uniform_int_distribution<size_t>(0, 3)(random)];
            Stake(table.Position(spot).name, chip);
        }
        const std::vector<int> stakes = Stakes();
        // Adds 1 for a round with something staked and 0 for an empty one. Both this and the copy
        // of the stakes are taken before the spin. Bet is not touched in this test; the round runs
        // on to the spin by itself.
        staked += game->Cycle().Book().TotalBet() > 0;
        // The start has to be waited for first, because the wheel is also not spinning before the
        // round closes and the second wait would be met at once. The third lets the backdrop go
        // before Take is touched.
        ASSERT_TRUE(h.RunUntil([&] { return wheel->isSpinning; }, 70, kFps)) << "round " << round;
        ASSERT_TRUE(h.RunUntil([&] { return !wheel->isSpinning; }, 12, kFps));
        ASSERT_TRUE(h.RunUntil([&] { return !Backdrop(); }, 3, kFps));
        EXPECT_EQ(wheel->NumberUnderBall(), gameData::winNumber) << "round " << round;
        // The button can be used only after a win, so a lost or empty round skips this block. Its
        // balance is checked at the top of the next round, and the last round's after the loop.
        if (game->TakeButton->IsInteractable()) {
            EXPECT_EQ(gameData::winAmount,
                      WinValues::Of(table, stakes)[static_cast<size_t>(gameData::winNumber)] *
                          std::max(1, gameData::bonus));
            Click("Canvas/TakeHolder/Take");
            ++wins;
        }
    }
    EXPECT_GT(wins, 0);
    // Empty rounds count in neither figure. With 17 staked rounds and 9 wins, for example, 8 lost,
    // so both outcomes have been through the balance check.
    EXPECT_GT(staked - wins, 0) << "some rounds lose";
    ASSERT_TRUE(WaitForBetting());
    EXPECT_EQ(gameData::playerCredit, ServerBalance());
}

}  // namespace
