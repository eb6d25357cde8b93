// Roruzo Zad in its own scene on the stepped clock with a scripted server: zoom gating on the boards, a
// group tap against the credit and the limit, the draw on three wheels (needles, highlights, history,
// the Triple page, completion on the third wheel only), rebet and restore of the three arrays with the
// page, the re-synchronisation marks and leaving mid-spin.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../ScriptedHttp.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/RoruzoZad/TplFun.h"
#include "client/Scenes/RoruzoZadScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/PointerInput.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace {

constexpr double kFps = 30;
// These addresses serve twice: as keys of the scripted answers and as the values looked for in the
// list of requests.
constexpr const char* kBet = "http://take.test/bet";
constexpr const char* kWin = "http://take.test/win";
constexpr const char* kClaim = "http://take.test/claim";
constexpr const char* kAdjust = "http://take.test/adjust";

// A win answer with the drawn number first in the history and bonus 1 throughout. An amount of 0
// makes the round a loss.
std::string WinAnswer(int amount, int number) {
    return R"({"success":true,"total_coupon_amount":)" + std::to_string(amount) + R"(,"win_number":)" +
           std::to_string(number) + R"(,"bonus":1,"history_number":[)" + std::to_string(number) +
           R"(,1,2,3,4,5,6,7,8,9],"history_bonus":[1,1,1,1,1,1,1,1,1,1]})";
}

class TplFunScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The game data is static and outlives a test, so it is reset before the values for this
        // one are set.
        gameData::ResetToDefaults();
        gameData::gameCode = "G-22";
        gameData::gameKey = "session-1";
        gameData::takeGameBetSendURL = kBet;
        gameData::takeGameWinURL = kWin;
        gameData::takeGameClaimURL = kClaim;
        gameData::timerAdjustURL = kAdjust;
        gameData::playerCredit = 1000;
        gameData::totalGameTime = 90;
        // Betting and clock requests are answered by default. A test that needs a result adds its
        // own win answer.
        answers[kBet] = R"({"success":true})";
        answers[kAdjust] = R"({"success":true,"currentServerTimeStamp":1000,"nextDrawTimeStamp":1030})";
        // The lookup happens when a request is made, so a test can change an answer in mid-run.
        // The address is recorded first, whether or not an answer exists for it.
        auto http = std::make_unique<ScriptedHttp>([this](const platform::HttpRequest& r) {
            requests.push_back(r.url);
            auto it = answers.find(r.url);
            return it == answers.end() ? std::nullopt
                                       : std::optional<platform::HttpResult>(ScriptedHttp::Ok(it->second));
        });
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::move(http));
        h.Register("Lobby", [](platform::Scene&) {});
    }

    // Loads the scene with the draw the given number of seconds away. Game data that the entry
    // reads, such as the credit or a stored bet, has to be set before this call.
    void Enter(int64_t secondsLeft = 40) {
        h.Register("RoruzoZad", scenes::BuildRoruzoZadScene);
        h.Load("RoruzoZad");
        TimeManager::Instance()->SyncClock(1000, 1000 + secondsLeft, 0);
        h.Step();
        h.Step();
        // Looked up again on each entry, since a second one builds a new game and the old pointer
        // is no longer valid.
        game = h.FindComponent<TplFun>("RoruzoZad");
        ASSERT_NE(game, nullptr);
    }

    void Click(platform::Object& object) {
        // The hit test serves only the failure message: it names whatever lies over the button,
        // which is a likely cause when boards overlap.
        platform::Object* hit =
            platform::PointerInput::Of(h.GetEngine()).HitTest(platform::testing::ScreenCenterOf(object));
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), &object))
            << object.Name() << " covered by " << (hit ? hit->Name() : "nothing") << " at "
            << platform::RectOf(object).WorldCenter().x << "," << platform::RectOf(object).WorldCenter().y
            << " " << (hit ? platform::RectOf(*hit).WorldCenter().x : 0) << ","
            << (hit ? platform::RectOf(*hit).WorldCenter().y : 0);
        // One step after the click lets its effects settle before the caller reads them.
        h.Step();
    }
    TplFunBetPos& Single(int d) { return *game->singleBets->BetPosButtons[static_cast<size_t>(d)]; }
    TplFunBetPos& Double(int n) { return *game->doubleBets->BetPosButtons[static_cast<size_t>(n)]; }
    TplFunBetPos& Triple(int n) { return *game->tripleBets->BetPosButtons[static_cast<size_t>(n)]; }
    // The class needs the leading colons because the helper function Double above hides its name
    // here.
    RowColAll& Group(::Double& grid, int g) { return *grid.AllRowColButtons[static_cast<size_t>(g)]; }
    int Page() const { return game->tabSelectionManagerClass->CurrentPage(); }
    size_t Count(const std::string& url) const {
        return static_cast<size_t>(std::count(requests.begin(), requests.end(), url));
    }

    // Opens page `page` of the Triple board (enlarging it first) and stakes the selected chip on `number`.
    void StakeTriple(int number) {
        // The hundreds digit picks the tab, so 845 goes to tab 8. On a small board this tap is
        // used up by enlarging it, hence the second tap below; on an enlarged one both select the
        // same page.
        Click(game->tabSelectionManagerClass->Tabs[static_cast<size_t>(number / 100)]->GetObject());
        if (!game->betLayoutChanger->TripleExpanded) FAIL() << "the first tab tap enlarges the board";
        Click(game->tabSelectionManagerClass->Tabs[static_cast<size_t>(number / 100)]->GetObject());
        // The enlargement has to finish first, because a click aims at the centre of the position
        // as it stands at that moment.
        h.RunFor(0.5, kFps);
        Click(Triple(number).GetObject());
    }

    platform::testing::TestHarness h;
    std::map<std::string, std::string> answers;
    std::vector<std::string> requests;
    TplFun* game = nullptr;
};

TEST_F(TplFunScene, BoardsAreNumberedAndTheFirstTapOnASmallBoardOnlyEnlargesIt) {
    Enter();
    // 10 single, 100 double and 1000 triple positions in one list.
    EXPECT_EQ(game->BetPosButtons.size(), 1110u);
    EXPECT_EQ(Double(45).posTxtOut->GetText(), "45");
    EXPECT_EQ(Double(7).posTxtOut->GetText(), "07");
    EXPECT_EQ(Triple(300).posTxtOut->GetText(), "300");
    EXPECT_EQ(Triple(7).posTxtOut->GetText(), "007");
    // Row 4 starts at 40, so its sixth member is 45. The group holds the very same button, not a
    // copy.
    EXPECT_EQ(Group(*game->doubleBets, 4).members[5].Get(), &Double(45));
    // Group 20 is the whole page, and page 3 begins at 300.
    EXPECT_EQ(Group(*game->tripleBets->DoublePanels[3], 20).members.front().Get(), &Triple(300));

    Click(Double(45).GetObject());
    EXPECT_TRUE(game->betLayoutChanger->DoubleExpanded);
    EXPECT_EQ(Double(45).BetVal, 0) << "the first tap only enlarges";
    h.RunFor(0.5, kFps);
    Click(Double(45).GetObject());
    EXPECT_EQ(Double(45).BetVal, 5);
    // A staked position shows its base image in place of the printed number.
    EXPECT_TRUE(Double(45).baseImage->ActiveSelf());
    EXPECT_FALSE(Double(45).posTxtOut->GetObject().ActiveSelf());

    game->ZoomOffClicked();
    Click(Single(3).GetObject());  // zoom off: every tap stakes, enlarged or not
    EXPECT_EQ(Single(3).BetVal, 5);
    EXPECT_FALSE(game->betLayoutChanger->SingleExpanded);

    // With zoom on, a group of the Triple board and a tab only enlarge it; then the group stakes.
    game->ZoomOnClicked();
    ::Double& page0 = *game->tripleBets->DoublePanels[0];
    Click(Group(page0, 20).GetObject());
    EXPECT_TRUE(game->betLayoutChanger->TripleExpanded);
    // Still the 5 on Double 45 and the 5 on Single 3: the tap on the group enlarged the board and
    // staked nothing.
    EXPECT_EQ(game->Cycle().Book().TotalBet(), 10);
    h.RunFor(0.5, kFps);
    Click(Group(page0, 3).GetObject());
    // Ten members of row 3 at 5 each add 50 to the 10 already down. On page 0 that row is 30 to
    // 39, so 35 is among them.
    EXPECT_EQ(game->Cycle().Book().TotalBet(), 60);
    EXPECT_EQ(Triple(35).BetVal, 5);
}

TEST_F(TplFunScene, AGroupTapStakesWhileTheCreditLastsAndSkipsMembersAtTheirLimit) {
    // Seven chips of 5 make 35, leaving 2, which is too little for an eighth.
    gameData::playerCredit = 37;
    Enter();
    game->ZoomOffClicked();
    Click(Group(*game->doubleBets, 4).GetObject());  // row 4: ten members, credit for seven chips of 5
    int staked = 0;
    for (int c = 0; c < 10; ++c) staked += Double(40 + c).BetVal > 0;
    EXPECT_EQ(staked, 7);
    EXPECT_EQ(Double(40).BetVal, 5);
    // Members are staked in order, so 40 to 46 get a chip and 47 is the first to go without. What
    // was already placed stays.
    EXPECT_EQ(Double(47).BetVal, 0);
    EXPECT_EQ(game->Cycle().Book().Balance(), 2);
}

TEST_F(TplFunScene, MembersAtTheLimitAreSkipped) {
    gameData::playerCredit = 20000;
    Enter();
    game->ZoomOffClicked();
    // The 1000 chip five times on column 5's first member brings it to its limit of 5000.
    Click(game->Coins[5]->GetObject());
    // Placed one at a time, since a single tap adds one chip.
    for (int i = 0; i < 5; ++i) Click(Double(5).GetObject());
    ASSERT_EQ(Double(5).BetVal, 5000);
    Click(Group(*game->doubleBets, 15).GetObject());  // column 5
    EXPECT_EQ(Double(5).BetVal, 5000);
    EXPECT_EQ(Double(15).BetVal, 1000);
    EXPECT_EQ(Double(95).BetVal, 1000);
    // The nine other members take 1000 each. With 20000 to begin with the credit is never short,
    // so only the limit can have held number 5 back.
    EXPECT_EQ(game->Cycle().Book().TotalBet(), 5000 + 9 * 1000);
}

TEST_F(TplFunScene, AGroupTapOfAHundredChipsStartsNoMoreVoicesThanTheCap) {
    gameData::playerCredit = 100000;
    Enter();
    game->ZoomOffClicked();
    auto& audio = platform::AudioSystem::Of(h.GetEngine());
    // The silent backend keeps a list of what it was asked to play, which is what makes the voices
    // countable.
    auto* silent = dynamic_cast<platform::SilentAudioBackend*>(&audio.Backend());
    ASSERT_NE(silent, nullptr);
    // Sounds from entering and switching zoom off are dropped, so only those of the group tap are
    // counted.
    silent->Clear();
    Click(Group(*game->doubleBets, 20).GetObject());  // All: a hundred chips in one frame
    // A hundred chips of 5. The stakes must all count even though their sounds are capped.
    ASSERT_EQ(game->Cycle().Book().TotalBet(), 500);
    // At least one sound is required too, so silence would not pass as staying under the cap.
    EXPECT_GE(silent->Played().size(), 1u);
    EXPECT_LE(silent->Played().size(), audio.Effects().VoiceCap());
    EXPECT_LE(audio.Effects().ActiveVoices(), audio.Effects().VoiceCap());
}

TEST_F(TplFunScene, ResultSevenOnTheThreeWheels) {
    // A small result checks the leading zeroes: the three wheels must show 0, 0 and 7.
    answers[kWin] = WinAnswer(0, 7);
    Enter(25);
    game->ZoomOffClicked();
    Click(Single(7).GetObject());
    Click(game->BetButton->GetObject());
    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Spinning(); }, 30, kFps));
    EXPECT_TRUE(game->centerAnim->ActiveSelf());
    EXPECT_FALSE(game->betLayoutChanger->BlackImage->GetObject().ActiveSelf()) << "zoom off: no wheel zoom";
    // The needles are awaited separately from the end of the spin, because they must appear while
    // the wheels still turn.
    ASSERT_TRUE(h.RunUntil([&] { return game->needleBlink->ActiveSelf(); }, 9, kFps));
    EXPECT_TRUE(game->Cycle().Spinning()) << "the needles come before the wheels stop";
    EXPECT_EQ(game->needleTplTxt->GetText() + game->needleDblTxt->GetText() + game->needleSnglTxt->GetText(),
              "007");
    EXPECT_EQ(game->needleFullWinNoTxt->GetText(), "007");
    // Nothing has been reported at this point, and exactly one report must exist once the spin is
    // over, so three wheels do not announce the end three times.
    EXPECT_EQ(h.Log().Count("All wheels finished."), 0u);
    ASSERT_TRUE(h.RunUntil([&] { return !game->Cycle().Spinning(); }, 2, kFps));
    EXPECT_EQ(h.Log().Count("All wheels finished."), 1u);
    // The result wins on the three boards at once: 7, 07 and 007.
    EXPECT_TRUE(Single(7).highLight->ActiveSelf());
    EXPECT_TRUE(Double(7).highLight->ActiveSelf());
    EXPECT_TRUE(Triple(7).highLight->ActiveSelf());
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(game->SingleHistoryBox[0]->winNoTxt->GetText(), "7");
    EXPECT_EQ(game->DoubleHistoryBox[0]->winNoTxt->GetText(), "07");
    EXPECT_EQ(game->TripleHistoryBox[0]->winNoTxt->GetText(), "007");
    // The wheel rests exactly at the angle it has recorded, not merely close to it.
    EXPECT_EQ(game->wheel3->wheel->Rotation(), game->wheel3->currentRotation);
}

TEST_F(TplFunScene, TheDrawOpensThePageOfItsHundredAndRebetAndRestoreKeepAllThreeArrays) {
    answers[kWin] = WinAnswer(0, 845);
    Enter(35);
    // Two stakes on different pages, then one on each of the other boards, make four chips of 5.
    // The page opened later must be that of the higher number.
    StakeTriple(123);
    StakeTriple(845);
    game->ZoomOffClicked();
    Click(Single(5).GetObject());
    Click(Double(45).GetObject());
    Click(game->BetButton->GetObject());
    // The arrays are compared only after the bet has been accepted.
    ASSERT_TRUE(h.RunUntil([] { return gameData::betAccepted; }, 3, kFps));
    EXPECT_EQ(gameData::tripleBetArray[123], 5);
    EXPECT_EQ(gameData::tripleBetArray[845], 5);
    EXPECT_EQ(gameData::doubleBetArray[45], 5);
    EXPECT_EQ(gameData::singleBetArray[5], 5);
    ASSERT_TRUE(h.RunUntil([&] { return game->highLighting; }, 50, kFps));
    // The draw turns to the page of 845 by itself.
    EXPECT_EQ(Page(), 8);
    // A loss with 11 s or more left reopens betting; the rebet puts the three arrays back and opens page 8.
    game->tabSelectionManagerClass->setDefaultTab(2);
    // Page 2 was selected just before, so finding page 8 after the rebet shows that the rebet
    // opened it and that it was not left over from the draw.
    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Phase() == TakePhase::Open; }, 100, kFps));
    Click(game->PrevButton->GetObject());
    // The rebet also ends the highlighting of the last result.
    EXPECT_FALSE(game->highLighting);
    EXPECT_EQ(Page(), 8);
    EXPECT_EQ(Triple(123).BetVal, 5);
    EXPECT_EQ(Triple(845).BetVal, 5);
    EXPECT_EQ(Double(45).BetVal, 5);
    EXPECT_EQ(Single(5).BetVal, 5);
    EXPECT_EQ(game->Cycle().Book().TotalBet(), 20);

    // Entering again with the bet already down restores it onto the boards and opens its page.
    gameData::totalBet = 20;
    // Together with the total and the three arrays still held in the game data, these flags make
    // the entry treat the bet as already placed.
    gameData::betAccepted = gameData::betSend = true;
    Enter(30);
    EXPECT_EQ(Triple(845).BetVal, 5);
    EXPECT_EQ(Single(5).BetVal, 5);
    EXPECT_EQ(Page(), 8);
}

TEST_F(TplFunScene, ShortCouponArraysAreReadAsZeroes) {
    gameData::totalBet = 5;
    gameData::betAccepted = gameData::betSend = true;
    gameData::singleBetArray = {0, 0, 5};  // short: the rest of the boards hold nothing
    gameData::doubleBetArray = {};
    gameData::tripleBetArray = {};
    Enter(30);
    EXPECT_EQ(Single(2).BetVal, 5);
    // An empty array leaves its board without stakes, and the total counts only the 5 that was
    // stored.
    EXPECT_EQ(Double(0).BetVal, 0);
    EXPECT_EQ(game->Cycle().Book().TotalBet(), 5);
}

TEST_F(TplFunScene, EachResyncMarkSendsOneRequestEvenWhenReannounced) {
    // Each answer re-anchors the clock inside the second that asked, which announces it again.
    answers[kAdjust] = R"({"success":true,"currentServerTimeStamp":1000,"nextDrawTimeStamp":1060})";
    // Entering at 62 seconds puts the first mark two seconds ahead. The answer then says 60
    // seconds left, the very value that caused the request.
    Enter(62);
    ASSERT_TRUE(h.RunUntil([&] { return Count(kAdjust) == 1; }, 3, kFps));  // at 60
    // Half a second stays within the repeated second, where a mark that was not remembered would
    // ask again.
    h.RunFor(0.5, kFps);
    EXPECT_EQ(Count(kAdjust), 1u);
    // Changed before the next mark is reached, so the request at 30 gets an answer that repeats 30
    // in the same way.
    answers[kAdjust] = R"({"success":true,"currentServerTimeStamp":1000,"nextDrawTimeStamp":1030})";
    ASSERT_TRUE(h.RunUntil([&] { return Count(kAdjust) == 2; }, 32, kFps));  // at 30
    h.RunFor(2, kFps);
    EXPECT_EQ(Count(kAdjust), 2u);
    // Two seconds after the clock was set to 30. The display follows the answers and not the time
    // of entry.
    EXPECT_EQ(game->timerTxt->GetText(), "00:28");
}

TEST_F(TplFunScene, LeavingMidSpinCallsNothingOnTheGoneGame) {
    answers[kWin] = WinAnswer(0, 999);
    // No bet is placed; the draw runs all the same.
    Enter(8);
    ASSERT_TRUE(h.RunUntil([&] { return game->Cycle().Spinning(); }, 12, kFps));
    // Far enough into the spin that the wheels are close to stopping, yet before they have
    // finished.
    h.RunFor(7.5, kFps);
    h.Scenes().LoadScene("Lobby");
    h.RunFor(3, kFps);  // the wheels' pre-end call and the zoom-out would fall here
    EXPECT_EQ(h.ActiveScene(), "Lobby");
    // The report that ends a spin must not come from wheels whose scene has gone.
    EXPECT_EQ(h.Log().Count("All wheels finished."), 0u);
}

}  // namespace
