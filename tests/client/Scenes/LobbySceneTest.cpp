// The lobby through its real components: the reset and the player details, the buttons on offer with
// duplicate and unknown codes, one load per press, the entry answers, and the failed entries that keep
// the lobby usable.
#include "client/Scenes/LobbyScene.h"

#include <cstdlib>
#include <ctime>

#include "LobbyArrowAnimation1.h"
#include "LobbyScrollNew.h"
#include "ShellSceneFixture.h"
#include "TimeManager.h"
#include "bulletinBoard.h"
#include "lobby.h"
#include "lobbyGameButton.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/input/PointerInput.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

// The test of the start expects player_id, parent and s_parent in the log line as player, Agent
// and Stockey, and the balance as the text "2500.75".
const char* kDetails =
    R"({"success":true,"balance":2500.75,"player_id":"P1","parent":"A1","s_parent":"S1","ss_parent":"T1"})";

// A successful take answer in which just the game code and the round length vary. The two time
// stamps stay 60 s apart whatever roundSeconds is, so the clock check doesn't depend on that
// argument.
std::string TakeAnswer(const std::string& code, int roundSeconds = 60) {
    return R"({"success":true,"game_code":")" + code +
           R"(","balance":990.5,"total_play":0,"last_bonus":1,"play_count":4,"win_amount":0,"last_win_number":7,)"
           R"("history_number":[7,3],"history_bonus":[1,2],"coupon_details":[],"game_total_counter":)" +
           std::to_string(roundSeconds) +
           R"(,"game_counter":12,"currentServerTimeStamp":1000,"nextDrawTimeStamp":1060})";
}

class LobbySceneTest : public shell_test::ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        gameData::playerName = "neo";
        gameData::gameKey = "KEY-1";
        // The history and the bonus get values that differ from the reset ones before the lobby's
        // first frame, so the start test can tell a real reset from values that were never
        // touched.
        gameData::historyWinNo = {9, 9};
        gameData::bonus = 4;
        h_.Register("Lobby", scenes::BuildLobbyScene);
        h_.Load("Lobby");
        screen_ = h_.FindComponent<lobby>("Canvas/Lobby");
    }
    // The first frame: the lobby starts and asks for the player details.
    void Start() {
        // Loading alone sends nothing; the request goes out in this step. It is request 0, so an
        // entry to a game is request 1 and brings the count to 2.
        h_.Step();
        ASSERT_EQ(http_->RequestCount(), 1u);
    }
    // Brings the lobby to its usable state: the details answer closes the loading window and shows
    // the row of games.
    void Enter() {
        Start();
        Respond(200, kDetails);
    }
    platform::Object* Tile(const std::string& name) { return h_.Find("Canvas/LobbyContent/Row/" + name); }
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        // Reads each button's own flag and not its parents', so the list tells which buttons the
        // lobby chose even while the whole row is hidden.
        for (auto& b : screen_->totalGameButtonsArray)
            if (b->GetObject().ActiveSelf()) names.push_back(b->GetObject().Name());
        return names;
    }
    // Asks whether every button, hidden ones included, is in the given state. AllEnabled(false) is
    // therefore stronger than !AllEnabled(true), which a single disabled button would satisfy.
    bool AllEnabled(bool enabled) {
        for (auto& b : screen_->totalGameButtonsArray)
            if (b->Interactable() != enabled) return false;
        return true;
    }
    std::string Response() { return screen_->responseMsgTxt->GetText(); }
    // Pages the row to the right until the game's button is in view, then presses it.
    bool PressGame(const std::string& name) {
        h_.RunFor(0.1);  // the row's paging starts once the row has been laid out
        // At most four pages are tried, with half a second after each for the row to move. A tile
        // that never comes into view makes the final click fail instead of looping for ever.
        for (int page = 0; page < 4 && !platform::testing::ReachableAt(h_.GetEngine(), *Tile(name)); ++page) {
            if (!Click("Canvas/RightArrow")) return false;
            h_.RunFor(0.5);
        }
        return Click("Canvas/LobbyContent/Row/" + name);
    }

    lobby* screen_ = nullptr;
};

TEST_F(LobbySceneTest, StartsWithTheResetAndShowsTheElevenGamesOnOffer) {
    Start();
    EXPECT_EQ(gameData::bonus, 1);
    EXPECT_TRUE(gameData::historyWinNo.empty());
    const auto& request = http_->Request(0);
    EXPECT_EQ(request.url, "http://h/details");
    // The request carries no form fields; the player is identified by the key in the header alone.
    EXPECT_TRUE(request.form.empty());
    ASSERT_TRUE(request.header);
    EXPECT_EQ(request.header->name, "X-Auth");
    EXPECT_EQ(request.header->value, "Bearer KEY-1");
    EXPECT_TRUE(screen_->loadingWindow->ActiveSelf());
    EXPECT_EQ(screen_->loaderMsgTxt->GetText(), "Loading Lobby...");
    // The row stays hidden behind the loading window until the details arrive, so no game can be
    // entered before the balance is known.
    EXPECT_FALSE(screen_->lobbyContent->ActiveSelf());
    EXPECT_EQ(screen_->playerNameTxt->GetText(), "neo");

    Respond(200, kDetails);
    EXPECT_FALSE(screen_->loadingWindow->ActiveSelf());
    EXPECT_TRUE(screen_->lobbyContent->ActiveSelf());
    EXPECT_EQ(screen_->playerBalanceTxt->GetText(), "2500.75");
    EXPECT_EQ(screen_->adminMessageBoard->bulletinText->GetText(),
              "Welcome to Orvanta games. This is strictly for amusement only!");
    EXPECT_EQ(Shown().size(), 13u);
    EXPECT_TRUE(Tile("Btn_diziraviro")->ActiveSelf());
    EXPECT_FALSE(Tile("Btn_razu2zuzTimer")->ActiveSelf()) << "its code is not on offer";
    EXPECT_TRUE(AllEnabled(true));
    EXPECT_TRUE(h_.Log().Contains("player: P1  Agent: A1  Stockey: S1"));
}

TEST_F(LobbySceneTest, DuplicateAndUnknownCodesShowOnlyTheFirstButtonOfEachOfferedCode) {
    // The codes are changed before the first frame, because the buttons on offer are chosen when
    // the details answer comes in.
    Tile("Btn_zeduruzedar2")->GetComponent<lobbyGameButton>()->gameCode = "NOPE";
    Tile("Btn_zeduruzedar1")->GetComponent<lobbyGameButton>()->gameCode = "FUNY";  // before the yellow one
    Enter();
    EXPECT_FALSE(Tile("Btn_zeduruzedar2")->ActiveSelf());
    EXPECT_TRUE(Tile("Btn_zeduruzedar1")->ActiveSelf());
    EXPECT_FALSE(Tile("Btn_veradiverYellow")->ActiveSelf());
    // Two fewer than the 13 of an unchanged lobby: one button lost its offered code, and the
    // yellow one lost its place to an earlier button with the same code.
    EXPECT_EQ(Shown().size(), 11u);
    EXPECT_FALSE(platform::testing::ReachableAt(h_.GetEngine(), *Tile("Btn_zeduruzedar2")))
        << "a hidden button cannot be pressed";
}

TEST_F(LobbySceneTest, ADoubleClickStartsOneLoad) {
    Enter();
    ASSERT_TRUE(Click("Canvas/LobbyContent/Row/Btn_zeduruzedar2"));
    // The results of the repeated clicks are ignored on purpose, since a disabled button may not
    // take them. One comes in the same frame as the first press and one a frame later, so the lock
    // has to act at once and last.
    Click("Canvas/LobbyContent/Row/Btn_zeduruzedar2");
    h_.Step();
    Click("Canvas/LobbyContent/Row/Btn_zeduruzedar2");
    h_.Step();
    // The player details plus a single entry request, despite three clicks.
    EXPECT_EQ(http_->RequestCount(), 2u);
    EXPECT_TRUE(AllEnabled(false));
    EXPECT_EQ(Response(), "Loading Zeduruzedar American");
    EXPECT_TRUE(screen_->responseMsgTxt->GetObject().ActiveSelf());
    EXPECT_EQ(gameData::gameCode, Text("G-19"));
    EXPECT_EQ(gameData::gameName, Text("ZeduruzedarAm"));
    const auto& entry = http_->Request(1);
    EXPECT_EQ(entry.url, "http://h/take");
    ASSERT_EQ(entry.form.size(), 2u);
    EXPECT_EQ(entry.form[0].value, "G-19");
    EXPECT_TRUE(h_.Log().Contains("Load Zeduruzedar American game"));
}

TEST_F(LobbySceneTest, ATakeEntryFillsTheRoundSyncsTheClockWithTheDelayAndLoadsTheGame) {
    Enter();
    ASSERT_TRUE(Click("Canvas/LobbyContent/Row/Btn_zeduruzedar2"));
    // The stamps leave 1060 - 1000 = 60 s, and the 1.9 s of travel count as 1 whole second, so 59
    // s remain. Without the flooring it would be 58.1, well outside the tolerance of 0.02.
    h_.RunFor(1.9);  // the answer arrives 1.9 s after the send
    Respond(200, TakeAnswer("G-19"));
    EXPECT_EQ(gameData::playerCredit, 990.5);
    EXPECT_EQ(gameData::betArray.size(), 160u);
    EXPECT_EQ(gameData::totalGameTime, 60);
    EXPECT_FALSE(gameData::betSend);
    ASSERT_NE(TimeManager::Instance(), nullptr);
    EXPECT_NEAR(TimeManager::Instance()->RemainingTime(), 59.0f, 0.02f) << "the delay is floored to 1 s";
    // The answer only asks for the scene; the change is seen after a further frame.
    h_.Step();
    EXPECT_EQ(h_.ActiveScene(), "AmericanFunRlt");
}

TEST_F(LobbySceneTest, FailedEntriesKeepTheLobbyUsable) {
    struct Case {
        const char* name;
        std::string answer;  // empty: three failed tries
        std::string message;
    };
    // The first three answers report success and still can't be entered: no scene belongs to the
    // code, the scene isn't registered, or the round of 15 s is too short. A refusal shows the
    // server's own message, the others the general one.
    const Case cases[] = {
        {"a code without a scene", TakeAnswer("G-77"), "Something went wrong. Try Again"},
        {"a scene not built", TakeAnswer("G-20"), "Something went wrong. Try Again"},
        {"a round too short", TakeAnswer("G-19", 15), "Something went wrong. Try Again"},
        {"a refusal", R"({"success":false,"message":"Game Closed"})", "Game Closed"},
        {"three failed tries", "", "Something went wrong. Try Again"},
    };
    Enter();
    // The cases share one lobby without reloading it, so each press also proves that the failure
    // before it gave the buttons back.
    for (const Case& c : cases) {
        ASSERT_TRUE(Click("Canvas/LobbyContent/Row/Btn_zeduruzedar2")) << c.name;
        h_.Step();
        if (c.answer.empty()) {
            for (int i = 0; i < 3; ++i) {
                Respond(500, "");
                // Waits just over a second so that the next try has gone out before it is
                // answered.
                h_.RunFor(1.05);
            }
        } else {
            Respond(200, c.answer);
        }
        EXPECT_EQ(Response(), c.message) << c.name;
        EXPECT_TRUE(AllEnabled(true)) << c.name;
        // Gives a wrongly requested scene load the frame it needs to show, since the change
        // wouldn't be visible right after the answer.
        h_.Step();
        EXPECT_EQ(h_.ActiveScene(), "Lobby") << c.name;
    }
}

TEST_F(LobbySceneTest, WithoutAnEntryAddressTheGamesOfThatKindAnswerWithTheErrorMessage) {
    Enter();
    // Here the address is absent, and below it is an empty text. Both count as having no address:
    // the entry ends with the error message at once and sends nothing.
    gameData::takegameStartURL.reset();
    ASSERT_TRUE(Click("Canvas/LobbyContent/Row/Btn_zeduruzedar2"));
    EXPECT_EQ(Response(), "Something went wrong. Try Again");
    EXPECT_TRUE(AllEnabled(true));
    EXPECT_TRUE(h_.Log().Contains("no take_start address"));

    gameData::smartGameStartURL = "";
    ASSERT_TRUE(PressGame("Btn_zadu2vadUdo"));
    EXPECT_EQ(Response(), "Something went wrong. Try Again");
    EXPECT_TRUE(AllEnabled(true));
    // Waits long enough for a delayed or repeated request to show up in the count.
    h_.RunFor(4);
    EXPECT_EQ(http_->RequestCount(), 1u) << "only the player details went out";
    EXPECT_EQ(h_.ActiveScene(), "Lobby");
}

TEST_F(LobbySceneTest, TheOtherPagingStepsTheRowAndGrowsTheButtonsInTheMiddle) {
    // Registering "Lobby" again makes the next load use the other paging. The lobby loaded by
    // SetUp never ran a frame and so sent nothing, which is why Start still finds exactly one
    // request.
    h_.Register("Lobby", [](platform::Scene& s) {
        scenes::BuildLobbySceneWithPaging(s, scenes::RowPaging::CentreZoom);
    });
    h_.Load("Lobby");
    // The load replaced the old scene, so the pointer taken in SetUp must be fetched again before
    // use.
    screen_ = h_.FindComponent<lobby>("Canvas/Lobby");
    Start();
    Respond(200, kDetails);
    h_.RunFor(0.1);
    auto* paging = h_.FindComponent<LobbyScrollNew>("Canvas/LobbyContent");
    ASSERT_NE(paging, nullptr);
    // The row starts at its left end, where there is nothing to page back to; the arrow appears
    // after the first step to the right.
    EXPECT_FALSE(h_.Find("Canvas/LeftArrow")->ActiveSelf());
    ASSERT_TRUE(h_.Find("Canvas/RightArrow")->ActiveSelf());
    EXPECT_NE(h_.FindComponent<LobbyArrowAnimation1>("Canvas/RightArrow"), nullptr);
    auto scaleOf = [&](const char* name) { return platform::RectOf(*Tile(name)).LocalScale().x; };
    // Four buttons fill the view: the second stands nearer the middle than the first.
    EXPECT_GT(scaleOf("Btn_zeduruzedar1"), scaleOf("Btn_zeduruzedar2"));

    ASSERT_TRUE(Click("Canvas/RightArrow"));
    h_.RunFor(0.5);
    auto* scroll = paging->scrollRect.Get();
    // One press moves the row a step, not to the end: the position is strictly between 0 and 1.
    EXPECT_GT(scroll->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll->HorizontalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(h_.Find("Canvas/LeftArrow")->ActiveSelf());
    EXPECT_TRUE(PressGame("Btn_rouletteSpin")) << "the paged row still takes its presses";
    EXPECT_EQ(gameData::gameCode, Text("G-25"));
}

TEST_F(LobbySceneTest, TheBackKeyClosesTheClientAtOnceAsTheQuitWithoutARequest) {
    Enter();
    platform::PointerInput::Of(h_.GetEngine()).PressBackKey();
    h_.Step();
    h_.Step();
    EXPECT_TRUE(platform::Device::Of(h_.GetEngine()).QuitRequested());
    EXPECT_TRUE(h_.Log().Contains("Logout completed."));
    // Leaving drops the session key on the client itself; with no logout request sent, there is no
    // answer to wait for.
    EXPECT_FALSE(gameData::gameKey);
    EXPECT_EQ(http_->RequestCount(), 1u) << "no logout request";
}

TEST_F(LobbySceneTest, AButtonWithoutAGameGivesTheButtonsBack) {
    Enter();
    platform::Object* row = h_.Find("Canvas/LobbyContent");
    for (const char* name : {"Btn_52cards", "Btn_mystery"}) {
        // Buttons made here aren't in the lobby's own array and have no click wiring, so the
        // handler is called directly. One name has a branch of its own and the other matches none,
        // as the two log lines show, yet both must end by enabling the lobby's buttons again.
        platform::Button* extra =
            platform::ui::CreateButton(row, name, {74, 150}, {}, platform::ui::ButtonDef());
        screen_->OnGameButtonClicked(*extra);
        EXPECT_EQ(Response(), "Something went wrong. Try Again") << name;
        EXPECT_TRUE(AllEnabled(true)) << name;
    }
    EXPECT_TRUE(h_.Log().Contains("Load 52 Cards game"));
    EXPECT_TRUE(h_.Log().Contains("No Games Clicked"));
    EXPECT_EQ(http_->RequestCount(), 1u);
}

TEST_F(LobbySceneTest, AnExpiredEntryLeadsToLogin) {
    Enter();
    ASSERT_TRUE(PressGame("Btn_zadu2vadUdo"));
    // The word "expired" makes this refusal special: it ends the session view and goes to login,
    // while a refusal such as "Game Closed" leaves the player in the lobby.
    Respond(200, R"({"success":false,"message":"expired"})");
    EXPECT_EQ(h_.ActiveScene(), "Login") << "loaded at the end of the answer's frame";
}

TEST_F(LobbySceneTest, ASmartEntryLoadsTheSceneOfItsCode) {
    Enter();
    ASSERT_TRUE(PressGame("Btn_zadu2vadUdo"));
    EXPECT_EQ(http_->Request(1).url, "http://h/smart");
    // This kind of answer has no counters or time stamps, unlike a take answer, so entering must
    // not depend on them. The scene follows from the code in the answer.
    Respond(
        200,
        R"({"success":true,"game_code":"G-13","balance":12,"play_count":3,"history_number":[1,2],"history_bonus":[1,1]})");
    EXPECT_EQ(gameData::historyWinNo, (std::vector<int>{1, 2}));
    h_.Step();
    EXPECT_EQ(h_.ActiveScene(), "Zadu2VadUdo");
}

// Notes the message line while it is shown, late in each frame: after the routines that carry the answers
// and before a scene load replaces the lobby (an endless tween's step comes there).
class MessageProbe : public platform::Component {
public:
    platform::Ref<platform::Text> message;
    // Owned by the test. It must be set before the probe runs, because Note writes through it
    // without a null check.
    std::string* lastShown = nullptr;

protected:
    void Start() override {
        // The tween is used just for its call in each frame, and its value is ignored. Its length
        // of 1e6 seconds keeps it running for the whole test, and it is tied to this component.
        platform::Tweens::To([] { return 0.0f; }, [this](float) { Note(); }, 1.0f, 1e6, *this);
    }

private:
    void Note() {
        // Checks the parents as well, so a message inside a hidden part of the screen doesn't
        // count as shown. The reference is tested first, as nothing is noted without a text.
        if (message && message->GetObject().ActiveInHierarchy()) *lastShown = message->GetText();
    }
};

TEST_F(LobbySceneTest, PlayerDetailsRefusalsAndFailures) {
    struct Case {
        const char* body;  // null: five failed tries
        const char* message;
        const char* scene;
    };
    // Only the maintenance answer keeps the player in the lobby; the others lead to login,
    // including a body that isn't valid JSON and a server that never answers properly. The word
    // "maintanance" is compared as the server sends it, so its spelling must stay the same on both
    // sides.
    const Case cases[] = {
        {R"({"success":false,"message":"expired"})", "Expired..", "Login"},
        {R"({"success":false,"message":"maintanance"})",
         "Server is under maintanance!. Please try again later", "Lobby"},
        {R"({"success":false,"message":"banned"})", "Something went wrong!. Please try again later.",
         "Login"},
        {"{oops", "Something went wrong. Please Contact Office!", "Login"},
        {nullptr, "Something went wrong. Please try again.", "Login"},
    };
    for (const Case& c : cases) {
        std::string lastShown;
        h_.Load("Lobby");
        screen_ = h_.FindComponent<lobby>("Canvas/Lobby");
        // The message shows for the frame the answer comes in, before "Login" replaces the lobby.
        auto* probe = h_.Scenes().ActiveScene()->CreateObject("Probe")->AddComponent<MessageProbe>();
        probe->message = screen_->responseMsgTxt;
        probe->lastShown = &lastShown;
        // Requests add up over the cases, so the five tries are counted from this case's own
        // start.
        size_t first = http_->RequestCount();
        h_.Step();
        if (c.body) {
            Respond(200, c.body);
        } else {
            // The player details get five tries, where an entry to a game gets three.
            for (int i = 0; i < 5; ++i) {
                Respond(500, "");
                h_.RunFor(1.05);
            }
            EXPECT_EQ(http_->RequestCount(), first + 5);
        }
        EXPECT_EQ(h_.ActiveScene(), c.scene) << c.message;
        EXPECT_EQ(lastShown, c.message);
        // After a move to login the lobby and its components are gone, so screen_ may be used
        // below only in the case that stayed.
        if (h_.ActiveScene() != "Lobby") continue;
        EXPECT_EQ(Response(), c.message);
        EXPECT_TRUE(screen_->responseMsgTxt->GetObject().ActiveSelf());
        EXPECT_FALSE(screen_->loadingWindow->ActiveSelf());
        EXPECT_TRUE(Shown().empty()) << c.message;
    }
}

// Noon UTC of a known day, read in UTC, so the weekday does not depend on the machine.
void OnTheDay(platform::Engine& engine, int64_t noonUtcSeconds) {
    // tzset makes the C library take up the new zone. The setting belongs to the whole process and
    // isn't restored, so later tests in the same run also read times in UTC.
    setenv("TZ", "UTC", 1);
    tzset();
    // The clock takes milliseconds, hence the factor of 1000.
    engine.Clock().Reset(platform::FrameClock::Mode::Stepped, noonUtcSeconds * 1000);
}
constexpr int64_t kWednesday = 1798027200;  // 2026-12-23
constexpr int64_t kSunday = 1798372800;     // 2026-12-27

TEST_F(LobbySceneTest, TheModelPictureOfTheWeekdayOrTheFixedOne) {
    struct Case {
        int64_t day;
        int modelStatic;
        int modelId;
        size_t shown;
    };
    // Monday is the first picture; a fixed picture that does not exist gives the weekday's.
    for (Case c : {Case{kWednesday, 0, 0, 2}, Case{kSunday, 0, 0, 6}, Case{kSunday, 1, 3, 3},
                   Case{kWednesday, 1, 40, 2}}) {
        gameData::lobbyModelShow = 1;
        gameData::lobbyModelStatic = c.modelStatic;
        gameData::lobbyModelId = c.modelId;
        // The clock is set before the load because the lobby picks its picture when it starts; a
        // later change would come too late.
        OnTheDay(h_.GetEngine(), c.day);
        h_.Load("Lobby");
        screen_ = h_.FindComponent<lobby>("Canvas/Lobby");
        h_.Step();
        // Goes through all the pictures, so it also catches a second one left on beside the
        // expected one.
        for (size_t i = 0; i < screen_->Girls.size(); ++i)
            EXPECT_EQ(screen_->Girls[i]->ActiveSelf(), i == c.shown) << c.day << " picture " << i;
        EXPECT_TRUE(screen_->ModelContainer->ActiveSelf());
    }
}

TEST_F(LobbySceneTest, TheModelSwitchShowsTheNextPictureRoundToTheFirst) {
    // Wednesday moves from picture 2 to 3. Sunday's picture 6 is the last, so its next one is 0.
    for (auto [day, next] : {std::pair{kWednesday, size_t{3}}, std::pair{kSunday, size_t{0}}}) {
        gameData::lobbyModelShow = 1;
        OnTheDay(h_.GetEngine(), day);
        h_.Load("Lobby");
        screen_ = h_.FindComponent<lobby>("Canvas/Lobby");
        h_.Step();
        Respond(200, kDetails);  // the loading window covers the switch until the details arrive
        ASSERT_TRUE(Click("Canvas/ModelContainer/ModelsChangeButton"));
        for (size_t i = 0; i < screen_->Girls.size(); ++i)
            EXPECT_EQ(screen_->Girls[i]->ActiveSelf(), i == next) << day << " picture " << i;
    }
}

}  // namespace
