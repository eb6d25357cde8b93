// The lobby's side menu, password window, logout and quit against the local game server, on the real
// lobby screen of a logged-in demo player.
#include <gtest/gtest.h>

#include <optional>

#include "E2EHarness.h"
#include "LoginPreferences.h"
#include "LoginStorage.h"
#include "client/Scenes/LobbyScene.h"
#include "devserver/ServerPaths.h"
#include "gameData.h"
#include "lobby.h"
#include "lobbySubmenu.h"
#include "passwordChanger.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/storage/MemorySecretStore.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/testing/UiTesting.h"

namespace {

using devserver::RouteFault;
using platform::testing::ClickButton;
namespace paths = devserver::paths;

// Drives the lobby by clicks and checks three things after each: the windows on screen, the
// requests that reached the server, and the stored login or session. SetUp opens a session
// directly on the server, points the global game data at it and loads the lobby, so no login
// screen is involved. The tests then open the side menu, wait for it to come to rest and click an
// entry. Logging out is seen as a change to an empty Login scene, quitting as a request recorded
// by the device.
class LobbyMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Started());
        // The reset comes first because it would wipe the addresses, name and key set below. All
        // of them must be in place before the lobby loads, since it asks for the player details
        // straight away.
        gameData::ResetToDefaults();
        gameData::roomAuth = h.Server().Settings().roomAuth;
        gameData::passwordChangeURL = h.Server().Url(paths::kPasswordChange);
        gameData::logoutURL = h.Server().Url(paths::kLogout);
        gameData::playerDetailsURL = h.Server().Url(paths::kPlayerDetails);
        gameData::playerName = "demo";
        preferences.emplace(platform::Preferences::AtFile(dir.Path() / "preferences.json"));
        // The login storage is handed pointers to members of this fixture, so TearDown has to take
        // them back before the members are destroyed.
        LoginStorage::Use(&*preferences, &secrets);
        // Kept apart from the global key, which logging out clears; the tests still need the value
        // afterwards to ask the server about the session.
        key = *h.Server().Players().OpenSession("demo");
        gameData::gameKey = key;
        h.Register("Lobby", scenes::BuildLobbyScene);
        h.Register("Login", [](platform::Scene&) {});
        EnterLobby();
    }
    void TearDown() override { LoginStorage::Use(nullptr, nullptr); }
    // Loads the lobby and waits for the player details, which lift the loading window off the menu button.
    void EnterLobby() {
        h.Load("Lobby");
        h.Frame();
        auto* screen = h.FindComponent<lobby>("Canvas/Lobby");
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(h.RunUntil([&] { return screen->lobbyContent->ActiveSelf(); }, 5));
        // Looked up on every entry, because loading the lobby again builds new components and the
        // earlier pointers would dangle.
        menus.password = h.FindComponent<passwordChanger>("Canvas/Lobby");
        menus.submenu = h.FindComponent<lobbySubmenu>("Canvas/Lobby");
    }
    platform::Object* Find(const char* path) { return h.Find(std::string("Canvas/") + path); }
    bool Click(const char* path) { return ClickButton(h.GetEngine(), Find(path)); }
    void OpenPasswordWindow() {
        // A failed ASSERT leaves only this helper, not the test that called it; the test carries
        // on and fails at its own next check.
        ASSERT_TRUE(Click("MenuButton"));
        // Gives the menu time to finish sliding in, so the click meets the button at its resting
        // place.
        h.RunFor(0.25);
        ASSERT_TRUE(Click("SubMenu/PasswordButton"));
        h.Frame();
    }
    void Fill(const char* current, const char* next, const char* confirmation) {
        menus.password->oldPasswordTxt->SetText(current);
        menus.password->newPasswordTxt->SetText(next);
        menus.password->confirmPasswordTxt->SetText(confirmation);
    }
    std::string Message() { return menus.password->passwordMsgTxt->GetText(); }
    // Counts what arrived at the server, which can exceed the client's own tries if the transport
    // repeats a request.
    size_t Requests(std::string_view path) { return h.Server().Requests().ForPath(path).size(); }

    struct Menus {
        passwordChanger* password = nullptr;
        lobbySubmenu* submenu = nullptr;
    };

    e2e::E2EHarness h;
    storage_test::TempDir dir;
    std::optional<platform::Preferences> preferences;
    platform::MemorySecretStore secrets;
    Menus menus;
    std::string key;
};

TEST_F(LobbyMenusTest, AnEmptyFieldSendsNothing) {
    OpenPasswordWindow();
    struct Case {
        const char *current, *next, *confirmation;
    };
    // Each case blanks a different one of the three fields, so a check missing for any single
    // field would show.
    for (Case c :
         {Case{"", "fresh1", "fresh1"}, Case{"demo123", "", "fresh1"}, Case{"demo123", "fresh1", ""}}) {
        Fill(c.current, c.next, c.confirmation);
        ASSERT_TRUE(Click("PasswordWindow/ChangeButton"));
        // The harness lets network work finish before each frame, so a request sent by mistake
        // would be in the server's log by the final count.
        h.RunFor(0.1);
        EXPECT_EQ(Message(), "All fields are required!");
        EXPECT_TRUE(menus.password->changeBtn->IsInteractable());
    }
    EXPECT_EQ(Requests(paths::kPasswordChange), 0u);
}

TEST_F(LobbyMenusTest, ARefusedChangeShowsTheServersMessageAndKeepsTheInputs) {
    h.Server().Faults().Set(paths::kPasswordChange, RouteFault::Refuse("Password change is closed", 1));
    OpenPasswordWindow();
    Fill("demo123", "fresh1", "fresh1");
    ASSERT_TRUE(Click("PasswordWindow/ChangeButton"));
    EXPECT_FALSE(menus.password->changeBtn->IsInteractable());  // until the answer
    EXPECT_FALSE(menus.password->newPasswordTxt->IsInteractable());
    EXPECT_TRUE(Find("PasswordWindow/LoadingAnim")->ActiveSelf());
    // The message starts empty and is filled when the answer has been handled, which makes it the
    // signal that the change is over.
    ASSERT_TRUE(h.RunUntil([&] { return !Message().empty(); }, 6));
    EXPECT_EQ(Message(), "Password change is closed");
    EXPECT_EQ(menus.password->oldPasswordTxt->GetText(), "demo123");
    EXPECT_EQ(menus.password->newPasswordTxt->GetText(), "fresh1");
    EXPECT_EQ(menus.password->confirmPasswordTxt->GetText(), "fresh1");
    EXPECT_TRUE(menus.password->changeBtn->IsInteractable());
    EXPECT_FALSE(Find("PasswordWindow/LoadingAnim")->ActiveSelf());
    EXPECT_EQ(Requests(paths::kPasswordChange), 1u);  // one try only
    // Together with the single request above, this shows that the refusal was final and no later
    // try changed the password.
    EXPECT_TRUE(h.Server().Players().PasswordMatches("demo", "demo123"));
}

TEST_F(LobbyMenusTest, AChangeReachesTheRememberedLogin) {
    // There must be a remembered login before the change, or there would be nothing to update. It
    // is written to the same preferences and secret store that the lobby uses.
    LoginPreferences(*preferences, secrets).Save("demo", "demo123");

    OpenPasswordWindow();
    Fill("demo123", "fresh1", "fresh1");
    ASSERT_TRUE(Click("PasswordWindow/ChangeButton"));
    ASSERT_TRUE(h.RunUntil([&] { return !Message().empty(); }, 6));
    EXPECT_EQ(Message(), "Password Changed Successfully");
    EXPECT_EQ(menus.password->newPasswordTxt->GetText(), "");
    EXPECT_TRUE(h.Server().Players().PasswordMatches("demo", "fresh1"));
    // A new object reads the login back, so the new password must have reached the storage and not
    // just some object's memory.
    auto remembered = LoginPreferences(*preferences, secrets).Remembered();
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->password, "fresh1");
    EXPECT_FALSE(h.Log().Contains("fresh1"));  // no password in the log
}

TEST_F(LobbyMenusTest, OpeningTheSideMenuClosesThePasswordWindowAndClearsIt) {
    OpenPasswordWindow();
    Fill("demo123", "fresh1", "fresh2");
    // Set by hand because nothing has been submitted; without a text here, the later check for an
    // empty message would prove nothing.
    menus.password->passwordMsgTxt->SetText("Current password is wrong");
    ASSERT_TRUE(Click("MenuButton"));
    h.Frame();
    EXPECT_FALSE(Find("PasswordWindow")->ActiveSelf());
    EXPECT_EQ(menus.password->oldPasswordTxt->GetText(), "");
    EXPECT_EQ(menus.password->newPasswordTxt->GetText(), "");
    EXPECT_EQ(menus.password->confirmPasswordTxt->GetText(), "");
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(Find("SubMenu")->ActiveSelf());
    EXPECT_TRUE(Find("SubMenuBlocker")->ActiveSelf());
    // It slides in from the right and rests where it was placed.
    auto& rect = platform::RectOf(*Find("SubMenu"));
    // Only one frame has been stepped since the click, so the menu must still be well to the
    // right. After a further 0.25 s the position is compared exactly: the slide has to end on its
    // target, not merely near it.
    EXPECT_GT(rect.AnchoredPosition().x, 200);
    h.RunFor(0.25);
    EXPECT_EQ(rect.AnchoredPosition(), menus.submenu->subMenuPos);
    ASSERT_TRUE(Click("SubMenuBlocker"));  // beside the menu
    h.Frame();
    EXPECT_FALSE(Find("SubMenu")->ActiveSelf());
}

TEST_F(LobbyMenusTest, LogoutWithTheServerUnreachableGivesUpAfterFiveTriesAndLeavesAnyway) {
    // No count is given, so the fault stays in force for all the tries.
    h.Server().Faults().Set(paths::kLogout, RouteFault::Drop());
    ASSERT_TRUE(Click("MenuButton"));
    h.RunFor(0.25);
    ASSERT_TRUE(Click("SubMenu/LogoutButton"));
    h.Frame();
    EXPECT_FALSE(Find("SubMenu")->ActiveSelf());
    EXPECT_TRUE(Find("LogoutMsgPanel")->ActiveSelf());
    EXPECT_EQ(h.FindComponent<platform::Text>("Canvas/LogoutMsgPanel/MsgTxt")->GetText(),
              "You are logging out from Brismere");
    // Dropped requests cost no stepped time, because the harness settles the network between
    // frames. What is measured is therefore the waiting alone: tries at about 0, 1, 2, 3 and 4 s.
    double start = h.GetEngine().Clock().Time();
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 40));
    EXPECT_NEAR(h.GetEngine().Clock().Time() - start, 4, 0.2);  // four 1 s waits between five tries
    // The transport sends a try again by itself once when the kept-alive connection of the player details
    // dies under it, so the server may see one request more than the client made tries.
    EXPECT_GE(Requests(paths::kLogout), 5u);
    EXPECT_LE(Requests(paths::kLogout), 6u);
    // One line for five failed tries: the error is logged when the client gives up, not at each
    // try.
    EXPECT_EQ(h.Log().Count("Logout Error: "), 1u);
    EXPECT_EQ(h.Log().Count("Logout failed, exiting anyway."), 1u);
    EXPECT_FALSE(h.Log().Contains("Logout completed."));
    // The local key is forgotten even though the server answered none of the tries.
    EXPECT_FALSE(gameData::gameKey);
}

TEST_F(LobbyMenusTest, LogoutEndsTheSessionAndQuitClosesTheClient) {
    ASSERT_TRUE(Click("MenuButton"));
    h.RunFor(0.25);
    ASSERT_TRUE(Click("SubMenu/LogoutButton"));
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 3));
    EXPECT_TRUE(h.Log().Contains("Logout completed."));
    EXPECT_FALSE(h.Server().Players().SessionPlayer(key));
    EXPECT_FALSE(gameData::gameKey);
    auto sent = h.Server().Requests().ForPath(paths::kLogout);
    ASSERT_EQ(sent.size(), 1u);
    // The server's log keeps a fingerprint of the header instead of the key, so the expected value
    // is put through the same function.
    EXPECT_EQ(sent[0].authHeader, devserver::RequestLog::Fingerprint("Bearer " + key));

    // The logout ended the first session, so the quit needs a new one. Both copies of the key are
    // replaced before the lobby loads and sends its first request with it.
    gameData::gameKey = key = *h.Server().Players().OpenSession("demo");
    EnterLobby();
    ASSERT_TRUE(Click("MenuButton"));
    h.RunFor(0.25);
    ASSERT_TRUE(Click("SubMenu/QuitButton"));
    h.Frame();
    EXPECT_EQ(h.FindComponent<platform::Text>("Canvas/LogoutMsgPanel/MsgTxt")->GetText(),
              "You are exiting from Brismere");
    // The session and key are checked with no further frame, so the logout must already be
    // complete when the client asks to quit.
    ASSERT_TRUE(h.RunUntil([&] { return platform::Device::Of(h.GetEngine()).QuitRequested(); }, 3));
    EXPECT_FALSE(h.Server().Players().SessionPlayer(key));
    EXPECT_FALSE(gameData::gameKey);
}

}  // namespace
