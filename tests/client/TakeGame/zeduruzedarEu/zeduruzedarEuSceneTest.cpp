// The single-zero roulette's controller in a small scene on the stepped clock with a scripted HTTP
// transport and the game's own wheel and table zoom: the zoom toggle across the 10 s mark and the next
// opening, the clock fill, the self-hiding win marker and the history cell's base.
#include <gtest/gtest.h>

#include <map>

#include "Roulette/RouletteColours.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/zeduruzedarEu/FunRltWheelNew.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEu.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEuBetPos.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEuCoinButton.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEuCoinSelectionManager.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEuWinManager.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEuWinMarker.h"
#include "client/Roulette/RouletteSceneFixture.h"
#include "client/TakeGame/ScriptedHttp.h"
#include "platform/core/Scene.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/SpriteShapes.h"

namespace {

using platform::Vec2;

// These addresses are set in gameData and are also the keys under which a test scripts its
// answers.
constexpr const char* kWin = "http://take.test/win";
constexpr const char* kAdjust = "http://take.test/adjust";

// The spots 17 (straight up) and Red; only 17 has a straight-up spot.
RouletteTable FixtureTable() {
    // Copied from the shared colour list, so the Red spot covers the same numbers the colour rules
    // call red.
    std::vector<int> red(RouletteColours::redNo.begin(), RouletteColours::redNo.end());
    std::vector<RoulettePosition> spots{{"17", "Straight", {17}, 0, 5000, {0, 1}},
                                        {"Red", "Groups", red, 0, 5000, {}}};
    // Indexed by number, 0 to 36. The two spots have indices 0 and 1, so 2 lies one past the end.
    std::vector<size_t> straights(37, 2);  // no spot of this table
    straights[17] = 0;
    return RouletteTable(std::move(spots), std::move(straights));
}

using roulette_fixture::ButtonNamed;
using roulette_fixture::Label;

// SetUp only prepares the data, the transport and the scene's recipe; the scene itself is built
// when Enter loads it. The raw pointers below are therefore null until Enter has run, and they
// point at objects the scene owns.
class zeduruzedarEuScene : public ::testing::Test {
protected:
    // gameData is shared static state, so it is reset first to keep values from another test out,
    // and filled before any scene loads.
    void SetUp() override {
        gameData::ResetToDefaults();
        gameData::gameCode = "G-20";
        gameData::gameKey = "session-1";
        gameData::takeGameWinURL = kWin;
        gameData::timerAdjustURL = kAdjust;
        gameData::playerCredit = 100;
        gameData::totalGameTime = 60;
        auto http = std::make_unique<ScriptedHttp>([this](const platform::HttpRequest& r) {
            // A request to an address with no script creates an empty queue here and gets no
            // result. A scripted address keeps giving its first entry, since nothing is taken off
            // the queue.
            auto& queue = answers[r.url];
            return queue.empty() ? std::nullopt : std::optional<platform::HttpResult>(queue.front());
        });
        // The raw pointer is taken before the move hands ownership to the network system. The
        // this-> is needed because the local variable hides the member.
        this->http = http.get();
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::move(http));
        // On a persistent object, so the clock already exists when Enter sets it, before the game
        // scene is loaded.
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
        h.Register("Lobby", [](platform::Scene&) {});
        h.Register("ZedUruzedarEuropean", [this](platform::Scene& s) { Build(s); });
    }

    // Puts together the smallest scene the controller can play in, wiring by hand the references
    // it holds to its table, chips, wheel, history and controls.
    void Build(platform::Scene& scene) {
        platform::Object& root = *scene.CreateObject("Game");
        root.AddComponent<platform::RectTransform>();
        game = root.AddComponent<zeduruzedarEu>();
        game->table = FixtureTable();
        roulette_fixture::AddFigures(root, *game);
        game->timerFillImage = root.CreateChild("fill")->AddComponent<platform::Image>();

        platform::Object& table = *root.CreateChild("table");
        tableRect = table.AddComponent<platform::RectTransform>();
        // Differs from the zoom position set below, so Zoomed and AtRest can tell the two places
        // apart.
        tableRect->SetAnchoredPosition({10, -40});
        zoom = table.AddComponent<BettingTableZoom>();
        zoom->zoomPosition = {0, 60};
        zoom->GreenBg = root.CreateChild("green");
        game->tableZoomClass = zoom;
        game->zoomButtonLabel = Label(root, "zoomLabel");
        // The spots are made in the order of the table's positions, so BetPosButtons[0] is number
        // 17 and BetPosButtons[1] is Red. The test relies on this when it looks for the win
        // marker.
        for (int i = 0; i < 2; ++i) {
            platform::Object& spot = *table.CreateChild("Bet" + std::to_string(i));
            spot.AddComponent<platform::Button>();
            auto* pos = spot.AddComponent<zeduruzedarEuBetPos>();
            pos->Type = game->table->Position(static_cast<size_t>(i)).type;
            pos->AssignPayout();
            platform::Object& marker = *spot.CreateChild("marker");
            marker.AddComponent<zeduruzedarEuWinMarker>();
            // Starts hidden, so finding it active later shows that the win switched it on.
            marker.SetActive(false);
            pos->winMarker = &marker;
            game->BetPosButtons.push_back(pos);
        }
        auto* chips = root.CreateChild("chips")->AddComponent<zeduruzedarEuCoinSelectionManager>();
        platform::Object& chip = *root.CreateChild("chip5");
        chip.AddComponent<platform::Button>();
        auto* coin = chip.AddComponent<zeduruzedarEuCoinButton>();
        // The only chip, which is why the log is expected to name coin 5 as selected on opening.
        coin->coinValue = 5;
        coin->glowImage = chip.CreateChild("glow");
        chips->coins.push_back(coin);
        game->Coins.push_back(coin);
        game->coinSelectionManagerClass = chips;
        game->WinManagerClass = root.CreateChild("win")->AddComponent<zeduruzedarEuWinManager>();

        platform::Object& tilt = *root.CreateChild("wheelTilt");
        auto* wheel = tilt.AddComponent<FunRltWheelNew>();
        wheel->tiltHolder = tilt.AddComponent<platform::RectTransform>();
        wheel->wheel = tilt.CreateChild("wheel")->AddComponent<platform::RectTransform>();
        platform::Object& pivot = *tilt.CreateChild("ballPivot");
        wheel->ballPivot = pivot.AddComponent<platform::RectTransform>();
        wheel->ball = pivot.CreateChild("ball")->AddComponent<platform::RectTransform>();
        // Holds a checked reference instead of the bare pointer, so a wheel that stops after the
        // controller is gone calls nothing.
        wheel->rotationCompleted = [ref = platform::Ref<zeduruzedarEu>(game)] {
            if (ref) ref->WheelRotationCompleted();
        };
        game->wheelSpinner = wheel;

        platform::Object& cell = *root.CreateChild("history0");
        history = cell.AddComponent<zeduruzedarEuHistoryBox>();
        history->winNoTxt = Label(cell, "number");
        history->baseImage = cell.AddComponent<platform::Image>();
        // The three are drawn alike; the checks compare which sprite is held, not how it looks.
        for (size_t i = 0; i < 3; ++i)
            history->colorBase[i] = platform::SpriteShapes::FilledRect(2, 2, {1, 1, 1, 1});
        game->historyBoxes = {history};
        roulette_fixture::AddControls(root, *game);
        game->ZoomButton = ButtonNamed(root, "zoom");
    }

    // Sets the clock before loading, so the controller finds the round's time when it starts. The
    // stamps differ by the wanted seconds and the delay is 0: Enter(30) gives 1000 and 1030, thus
    // 30 s left. The final step runs the scene's first frame.
    void Enter(int seconds) {
        TimeManager::Instance()->SyncClock(1000, 1000 + seconds, 0);
        h.Scenes().LoadSceneNow("ZedUruzedarEuropean");
        h.Step();
    }

    // Returns false if the second is not reached within maxSeconds of stepped time, so callers
    // must check the result.
    bool RunToSecond(int second, double maxSeconds) {
        return h.RunUntil([&] { return TimeManager::Instance()->CurrentSecond() == second; }, maxSeconds);
    }

    // Compares exactly, so a zoom still on its way, or one that stops just short of its end
    // values, does not count.
    bool Zoomed() const {
        return tableRect->LocalScale() == Vec2{1.2f, 1.8f} && tableRect->AnchoredPosition() == Vec2{0, 60};
    }
    // The position is the one Build gave the table, so the zoom has to bring it back there and not
    // to the origin.
    bool AtRest() const {
        return tableRect->LocalScale() == Vec2{1, 1} && tableRect->AnchoredPosition() == Vec2{10, -40};
    }

    platform::testing::TestHarness h;
    ScriptedHttp* http = nullptr;
    // Filled by a test before Enter; the transport looks here at each request, so later changes
    // also take effect.
    std::map<std::string, std::vector<platform::HttpResult>> answers;
    zeduruzedarEu* game = nullptr;
    BettingTableZoom* zoom = nullptr;
    platform::RectTransform* tableRect = nullptr;
    zeduruzedarEuHistoryBox* history = nullptr;
};

TEST_F(zeduruzedarEuScene, TheZoomToggleZoomsAtOnceTheTenSecondMarkRestoresAndTheNextOpeningZoomsAgain) {
    answers[kWin] = {ScriptedHttp::Ok(R"({"success":true,"total_coupon_amount":0,"win_number":17,"bonus":1,)"
                                      R"("history_number":[17,5],"history_bonus":[1,1]})")};
    Enter(30);
    EXPECT_EQ(game->msgTxt->GetText(), "Minimum Bet Is 1");
    EXPECT_TRUE(h.Log().Contains("Selected Coin: 5"));
    EXPECT_TRUE(h.Log().Contains("llllllllllllllllll......0"));  // the open table is empty
    // The fill is the elapsed share of the round: 1 - 30/60 = 0.5.
    EXPECT_FLOAT_EQ(game->timerFillImage->FillAmount(), 0.5f);
    EXPECT_FALSE(zoom->GreenBg->ActiveSelf());
    ASSERT_TRUE(game->ZoomButton->IsInteractable());

    // The label and the green background are checked right after the call, with no frame between.
    // The table's scale and place get 0.4 s to finish moving.
    game->zoomToggle();
    EXPECT_EQ(game->zoomButtonLabel->GetText(), "ZoomOn");
    EXPECT_TRUE(zoom->GreenBg->ActiveSelf());
    h.RunFor(0.4);
    EXPECT_TRUE(Zoomed());

    // About 29.6 s are left here, so the 10 s mark comes after some 19.6 s, inside the limit of
    // 21.
    ASSERT_TRUE(RunToSecond(10, 21));
    EXPECT_EQ(game->timerTxt->GetText(), "10");
    // Ten seconds left of 60 gives 1 - 1/6, about 0.833.
    EXPECT_NEAR(game->timerFillImage->FillAmount(), 1 - 10.0 / 60, 1e-6);
    EXPECT_FALSE(zoom->GreenBg->ActiveSelf());
    h.RunFor(0.4);
    EXPECT_TRUE(AtRest());
    EXPECT_TRUE(game->Zoom);  // the toggle stays on

    // No stake: the result is fetched at 5 s, the wheel turns at 0 s, the loss reopens the bets.
    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Phase() == TakePhase::Open; }, 20));
    // The answer lists two past numbers, 17 and 5, and the scene has one cell, which takes the
    // first.
    EXPECT_EQ(history->winNoTxt->GetText(), "17");
    EXPECT_EQ(history->baseImage->GetSprite(),
              history->colorBase[zeduruzedarEuHistoryBox::kBlackBase]);  // 17 is black
    // Spot 0 is the straight-up 17, the number drawn, and it is marked even though nothing was
    // staked on it.
    EXPECT_TRUE(game->BetPosButtons[0]->winMarker->ActiveSelf());
    // No second toggle was made: the opening itself zooms, because the toggle was left on.
    EXPECT_TRUE(zoom->GreenBg->ActiveSelf());
    h.RunFor(0.4);
    EXPECT_TRUE(Zoomed());
    h.RunFor(4.0);
    EXPECT_FALSE(game->BetPosButtons[0]->winMarker->ActiveSelf());  // hidden by its own animation

    // With the toggle on and the table zoomed, this call turns it off and brings the table back
    // while betting is still open.
    game->zoomToggle();
    EXPECT_EQ(game->zoomButtonLabel->GetText(), "ZoomOff");
    EXPECT_FALSE(zoom->GreenBg->ActiveSelf());
    h.RunFor(0.4);
    EXPECT_TRUE(AtRest());
}

// Needs only a cell with its text and image, no game or round. One box serves all cases in turn,
// so each case also shows that the previous number's text and base are replaced.
TEST(zeduruzedarEuHistoryBox, ShowsEachNumberOnItsColoursBase) {
    struct Case {
        int number;
        const char* text;
        size_t base;
    };
    // One number for each base, plus -1, which clears the text and takes the black base. That case
    // must stay last: the check after the loop expects the black base to be left in place.
    const Case cases[] = {{0, "0", zeduruzedarEuHistoryBox::kZeroBase},
                          {32, "32", zeduruzedarEuHistoryBox::kRedBase},
                          {15, "15", zeduruzedarEuHistoryBox::kBlackBase},
                          {-1, "", zeduruzedarEuHistoryBox::kBlackBase}};
    platform::testing::TestHarness h;
    platform::Object& cell = *h.Scenes().Persistent().CreateObject("cell");
    auto* box = cell.AddComponent<zeduruzedarEuHistoryBox>();
    box->winNoTxt = cell.CreateChild("text")->AddComponent<platform::Text>();
    box->baseImage = cell.AddComponent<platform::Image>();
    for (auto& sprite : box->colorBase) sprite = platform::SpriteShapes::FilledRect(2, 2, {1, 1, 1, 1});
    for (const Case& c : cases) {
        box->setHistory(c.number, 1);
        EXPECT_EQ(box->winNoTxt->GetText(), c.text) << c.number;
        EXPECT_EQ(box->baseImage->GetSprite(), box->colorBase[c.base]) << c.number;
    }
    box->setHistory(40, 1);  // no colour: the base stays
    EXPECT_EQ(box->baseImage->GetSprite(), box->colorBase[zeduruzedarEuHistoryBox::kBlackBase]);
}

}  // namespace
