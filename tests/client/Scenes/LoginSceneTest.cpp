// The login screen through its real component: the remembered login, the form, every outcome carried out,
// the busy button and the download window.
#include "client/Scenes/LoginScene.h"

#include "LoginPreferences.h"
#include "ShellSceneFixture.h"
#include "login.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

// Drives the login scene by clicking its buttons and giving canned HTTP answers, then checks the
// widgets, gameData, the preferences file and the secret store. A test first sets gameData or
// preferences, then calls Open, which finds the component that Type, Busy and Message reach
// through screen_. Click sends the form, and Respond answers the newest request and steps a frame,
// so results can be checked right after it. Reopened reads the preferences file afresh, which
// shows that a value has reached the disk and not just the object in memory.
class LoginSceneTest : public shell_test::ShellSceneFixture {
protected:
    // Replaces the empty "Login" scene that SetUp registered with the real builder. It returns
    // void because ASSERT_NE can only be used in a function without a result.
    void Open() {
        h_.Register("Login", scenes::BuildLoginScene);
        h_.Load("Login");
        h_.Step();
        screen_ = h_.FindComponent<login>("Canvas/Login");
        ASSERT_NE(screen_, nullptr);
    }
    void Type(const std::string& name, const std::string& password) {
        screen_->playerNameInput->SetText(name);
        screen_->passwordInput->SetText(password);
    }
    bool Busy() { return screen_->loadingAnim->ActiveSelf(); }
    std::string Message() { return screen_->msgText->GetText(); }

    // Found by Open and not owned here, so it is null before Open. Tests that end in the lobby
    // don't touch it after the scene change.
    login* screen_ = nullptr;
};

// A full success answer: the balance ends up in gameData::playerCredit and the entry_key in
// gameData::gameKey. Whether the lobby loads still depends on gameData::gameVersion.
const char* kAccepted = R"({"success":true,"data":{"balance":10000.5,"entry_key":"SESSION-9"}})";

TEST_F(LoginSceneTest, ARememberedLoginIsFilledInAndTheFormGoesOutInOrder) {
    preferences_->SetString("played", "true");
    preferences_->SetString("player", "neo");
    preferences_->SetString("password", "plain-pw");  // left by an earlier build
    Open();
    EXPECT_EQ(screen_->playerNameInput->GetText(), "neo");
    EXPECT_EQ(screen_->passwordInput->GetText(), "plain-pw");
    // The field holds the real password but must draw something else, so no part of the plain text
    // may show.
    EXPECT_EQ(screen_->passwordInput->DisplayText().find("plain"), std::string::npos);
    EXPECT_TRUE(screen_->rememberToggleBtn->IsOn());
    // Opening the screen is enough to move the password: it leaves the preferences file and turns
    // up in the secret store before any click.
    EXPECT_FALSE(Reopened().HasKey("password"));
    EXPECT_EQ(secrets_.Lookup("password"), "plain-pw");
    // The test never sets this token, so it is read back from the file. The screen must hold the
    // same value, and the form below must send it.
    const std::string token = Reopened().GetString("system_token");
    EXPECT_EQ(screen_->systemToken, token);
    EXPECT_FALSE(Busy());

    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    ASSERT_EQ(http_->RequestCount(), 1u);
    const auto& request = http_->Request(0);
    EXPECT_EQ(request.url, "http://h/login");
    EXPECT_FALSE(request.header) << "the login carries no auth header";
    std::string fields;
    // Joining the fields into one string makes the comparison cover their order as well as their
    // names and values. The game_type of 3 comes from SetUp.
    for (const auto& f : request.form) fields += f.name + "=" + f.value + "&";
    EXPECT_EQ(fields, "player=neo&password=plain-pw&system_token=" + token + "&game_type=3&action=userping&");
    // The name is already set when the request goes out, before any answer has arrived.
    EXPECT_EQ(gameData::playerName, Text("neo"));
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(screen_->loginBtn->Interactable());
    // The result of this click is not asserted, because a disabled button is expected to refuse
    // it. The unchanged request count is the real check.
    Click("Canvas/LoginPanel/LoginButton");  // the button takes no click while the login runs
    h_.Step();
    EXPECT_EQ(http_->RequestCount(), 1u) << "one login at a time";
}

TEST_F(LoginSceneTest, ASuccessStoresTheSessionRemembersTheLoginAndLoadsTheLobby) {
    Open();
    Type("neo", "pw1");
    screen_->rememberToggleBtn->SetIsOn(true);
    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    Respond(200, kAccepted);
    EXPECT_EQ(gameData::playerCredit, 10000.5);
    EXPECT_EQ(gameData::gameKey, Text("SESSION-9"));
    // The session key may be kept in gameData but must not be written to the log.
    EXPECT_FALSE(h_.Log().Contains("SESSION-9"));
    EXPECT_EQ(Reopened().GetString("player"), "neo");
    EXPECT_EQ(secrets_.Lookup("password"), "pw1");
    EXPECT_EQ(h_.ActiveScene(), "Lobby") << "loaded at the end of the answer's frame";
}

// Runs several refusals through one open screen. Each round needs the button that the round before
// gave back, so a button left disabled fails the next click.
TEST_F(LoginSceneTest, RefusalsShowTheMessageAndGiveTheButtonBack) {
    // The toggle is the remember box at the time of the click, and storedPlayer is the name
    // expected in the preferences file afterwards, empty when the stored login was dropped.
    struct Case {
        const char* body;
        bool toggle;
        const char* message;
        const char* storedPlayer;
    };
    // Whether the stored login survives depends on the answer, not on the toggle alone. "Already
    // Logged In" keeps "old" with the box off, while a wrong password drops it even with the box
    // on. A body that is not JSON keeps it too and shows the client's own text.
    const Case cases[] = {
        {R"({"success":false,"message":"Please Contact Office!"})", false, "Please Contact Office!", ""},
        {R"({"success":false,"message":"Already Logged In"})", false, "Already Logged In", "old"},
        {R"({"success":false,"message":"Invalid username or password"})", true,
         "Invalid username or password", ""},
        {"<html>502</html>", true, "Invalid server response.", "old"},
    };
    Open();
    for (const Case& c : cases) {
        // Put back in every round, since a refusal may have erased it. Without this the second
        // case would look for "old" after the first had cleared it.
        LoginPreferences(*preferences_, secrets_).Save("old", "oldpw");
        Type("neo", "pw1");
        screen_->rememberToggleBtn->SetIsOn(c.toggle);
        ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton")) << c.body;
        Respond(200, c.body);
        EXPECT_EQ(Message(), c.message);
        EXPECT_TRUE(screen_->loginBtn->Interactable()) << c.body;
        EXPECT_FALSE(Busy());
        EXPECT_EQ(Reopened().GetString("player"), c.storedPlayer) << c.body;
        EXPECT_EQ(h_.ActiveScene(), "Login");
    }
    screen_->playerNameInput->SetText("neo2");
    EXPECT_EQ(Message(), "") << "typing clears the message";
}

TEST_F(LoginSceneTest, FiveFailedTriesEndWithTheMessageAndTheButtonBack) {
    Open();
    Type("neo", "pw1");
    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    // The click sends the first request and each failure leads to one more, so attempt 0 expects a
    // count of 1 and attempt 4 a count of 5. The count is asserted before Respond, which answers
    // the request at RequestCount() - 1.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ASSERT_EQ(http_->RequestCount(), static_cast<size_t>(attempt + 1));
        Respond(500, "down");
        // The screen stays busy between tries. The fifth failure is exempt here, and its end state
        // is checked after the loop.
        EXPECT_TRUE(attempt == 4 || Busy());
        // Long enough for the next try to go out. After the fifth answer the same wait shows that
        // no sixth request follows.
        h_.RunFor(1.05);
    }
    EXPECT_EQ(http_->RequestCount(), 5u);
    EXPECT_EQ(Message(), "Something Went Wrong.Please Try Again Later!");
    EXPECT_TRUE(screen_->loginBtn->Interactable());
    EXPECT_FALSE(Busy());
}

// A retry reads the input fields again instead of repeating the first form. The name in gameData
// and the stored login must then belong to the try that succeeded, not to the one that was
// clicked.
TEST_F(LoginSceneTest, EachTrySendsTheInputsAsTheyAreThenAndTheSessionNamesThatPlayer) {
    Open();
    Type("neo", "pw1");
    screen_->rememberToggleBtn->SetIsOn(true);
    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    Respond(500, "down");
    Type("trinity", "pw2");  // edited while the next try waits
    h_.RunFor(1.05);
    ASSERT_EQ(http_->RequestCount(), 2u);
    // Fields 0 and 1 are the player and the password, in the order the first test pins down.
    EXPECT_EQ(http_->Request(1).form[0].value, "trinity");
    EXPECT_EQ(http_->Request(1).form[1].value, "pw2");
    EXPECT_EQ(gameData::playerName, Text("trinity"));
    Respond(200, kAccepted);
    EXPECT_EQ(h_.ActiveScene(), "Lobby");
    EXPECT_EQ(gameData::playerName, Text("trinity"));
    EXPECT_EQ(Reopened().GetString("player"), "trinity");
    EXPECT_EQ(secrets_.Lookup("password"), "pw2");
}

// The box of the lines as drawn: centred in the label's rectangle, as tall as the lines.
platform::Rect DrawnBlock(const platform::Text& text) {
    // Starting from 0 gives a box of no width when the text has no lines.
    float widest = 0;
    for (const auto& line : text.Lines()) widest = std::max(widest, line.width);
    // The block is built outwards from the label's centre. With a centre of (100, 50), a widest
    // line of 60 and a height of 20, the box is {70, 40, 60, 20}.
    const platform::Vec2 centre = text.Rect().WorldCenter();
    const float height = text.PreferredHeight();
    return {centre.x - widest / 2, centre.y - height / 2, widest, height};
}

// Corners 0 and 2 are opposite each other, so their difference is the size: (10, 20) and (110, 60)
// give {10, 20, 100, 40}. This holds for rectangles that are not rotated.
platform::Rect WorldBox(platform::Object& object) {
    const auto c = platform::RectOf(object).WorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Shared edges count as inside, so a box is inside itself.
bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The comparisons are strict, so boxes that only touch don't overlap: spans 0 to 10 and 10 to 20
// fail at 10 < 10.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(LoginSceneTest, ALongServerMessageStaysInsideThePanelAndOffTheButton) {
    Open();
    Type("neo", "pw1");
    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    // The adjacent literals join into one JSON body, with a message too long for a single line of
    // the label.
    Respond(200,
            R"({"success":false,"message":"Your account is locked after too many tries. Please contact the )"
            R"(office of your agent to unlock it, or wait thirty minutes and then try logging in again with )"
            R"(the same user name and password."})");
    const platform::Text& message = *screen_->msgText;
    // Makes sure the text really wrapped. On a single line the checks below would say nothing
    // about a tall block.
    ASSERT_GE(message.Lines().size(), 2u);
    const platform::Rect block = DrawnBlock(message);
    EXPECT_TRUE(Inside(block, WorldBox(*h_.Find("Canvas/LoginPanel"))));
    EXPECT_FALSE(Overlap(block, WorldBox(*h_.Find("Canvas/LoginPanel/LoginButton"))));
    EXPECT_TRUE(Inside(block, WorldBox(screen_->msgText->GetObject())));
}

TEST_F(LoginSceneTest, AnotherVersionOffersTheBuildThenQuitsTwoSecondsLater) {
    // The same accepted answer leads to the lobby with SetUp's "1.0", so the version alone brings
    // up the download window here.
    gameData::gameVersion = "1.1";
    std::vector<std::string> opened;
    auto& device = platform::Device::Of(h_.GetEngine());
    // Takes the place of the real launcher, so no browser starts, and returns true to report a
    // successful launch. It writes to a local by reference, so that local has to outlive the
    // clicks.
    device.SetUrlLauncher([&](const std::vector<std::string>& argv) {
        opened = argv;
        return true;
    });
    Open();
    Type("neo", "pw1");
    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    Respond(200, kAccepted);
    EXPECT_TRUE(h_.Find("Canvas/DownloadWindow")->ActiveSelf());
    EXPECT_FALSE(screen_->loginBtn->Interactable());
    EXPECT_FALSE(gameData::gameKey) << "no session on an old build";
    // One more frame gives a wrongly requested lobby load the chance to show.
    h_.Step();
    EXPECT_EQ(h_.ActiveScene(), "Login");

    ASSERT_TRUE(Click("Canvas/DownloadWindow/Panel/DownloadButton"));
    ASSERT_FALSE(opened.empty());
    // Only the last argument is compared, so the check doesn't depend on what comes before the
    // address in the command.
    EXPECT_EQ(opened.back(), "https://h/build.apk");
    EXPECT_FALSE(screen_->downloadBtn->Interactable());
    // The two waits bracket the delay: nothing has happened at 1.9 seconds, and the quit is
    // requested by 2.1.
    h_.RunFor(1.9);
    EXPECT_FALSE(device.QuitRequested());
    h_.RunFor(0.2);
    EXPECT_TRUE(device.QuitRequested());
}

// The version mismatch brings up the window as before, but the address has a file scheme. The
// launcher only records that it was called, so any attempt to open the address fails the test.
TEST_F(LoginSceneTest, ABuildAddressThatIsNotHttpIsNeverOpened) {
    gameData::gameVersion = "2.0";
    gameData::buildPathURL = "file:///etc/passwd";
    bool launched = false;
    platform::Device::Of(h_.GetEngine()).SetUrlLauncher([&](const std::vector<std::string>&) {
        launched = true;
        return true;
    });
    Open();
    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    Respond(200, kAccepted);
    ASSERT_TRUE(Click("Canvas/DownloadWindow/Panel/DownloadButton"));
    EXPECT_FALSE(launched);
}

TEST_F(LoginSceneTest, TheDecorationsFollowTheConfiguration) {
    // Only the cap is switched on, before the scene is built. The snow keeps its default, which
    // shows that the two settings work separately.
    gameData::xmasLoginGirlCap = 1;
    Open();
    EXPECT_TRUE(screen_->xmasCap->ActiveSelf());
    EXPECT_FALSE(screen_->snowEffect->ActiveSelf());
}

}  // namespace
