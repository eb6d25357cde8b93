// The shell against the local game server on one stepped clock: configuration, login with the demo
// account, the lobby's details and buttons, a take-game entry that fills the session and starts the clock,
// a wrong password, an expired session that leads back to "Login", and a password change through the side
// menu followed by a logout and a login with the new password.
#include <gtest/gtest.h>

#include "ShellScenes.h"
#include "TimeManager.h"
#include "devserver/RoundClock.h"
#include "gameData.h"
#include "lobby.h"
#include "login.h"
#include "passwordChanger.h"
#include "platform/testing/UiTesting.h"

namespace {

class ShellFlowTest : public e2e::ShellSession {
protected:
    void SetUp() override { ASSERT_TRUE(StartAtLogin()); }

    bool Click(const char* path) { return platform::testing::ClickButton(h.GetEngine(), h.Find(path)); }
};

TEST_F(ShellFlowTest, TheDemoAccountReachesTheLobbyAndEntersATakeGame) {
    LogIn("demo", "demo123");
    lobby* screen = LobbyReady();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(gameData::playerName, Text("demo"));
    EXPECT_TRUE(gameData::gameKey && !gameData::gameKey->empty());
    EXPECT_EQ(screen->playerNameTxt->GetText(), "demo");
    EXPECT_EQ(screen->playerBalanceTxt->GetText(), "10000");
    EXPECT_TRUE(gameData::playerId && !gameData::playerId->empty());
    size_t shown = 0;
    for (auto& button : screen->totalGameButtonsArray) shown += button->GetObject().ActiveSelf();
    EXPECT_EQ(shown, 13u);
    EXPECT_FALSE(h.Log().Contains(*gameData::gameKey)) << "the session key is never logged";

    ASSERT_TRUE(EnterGame("Btn_zeduruzedar2", "AmericanFunRlt"));
    EXPECT_GT(gameData::totalGameTime, 15);
    EXPECT_EQ(gameData::betArray.size(), 160u);
    ASSERT_NE(TimeManager::Instance(), nullptr);
    // Anchored to the server's round: the server's stamps are whole seconds, so the client may count up to
    // one second more than is left.
    const devserver::ServerSettings& server = h.Server().Settings();
    const int64_t now = server.clock();
    const double left =
        static_cast<double>(devserver::RoundClock::At(now, server.roundSeconds).nextDrawSeconds * 1000 -
                            now) /
        1000;
    EXPECT_GE(TimeManager::Instance()->RemainingTime(), left - 0.05);
    EXPECT_LE(TimeManager::Instance()->RemainingTime(), left + 1.05);
}

TEST_F(ShellFlowTest, AWrongPasswordStaysOnLoginWithTheServersMessage) {
    LogIn("demo", "not-it");
    auto* screen = h.FindComponent<login>("Canvas/Login");
    ASSERT_TRUE(h.RunUntil([&] { return screen->loginBtn->Interactable(); }, 10));
    EXPECT_EQ(screen->msgText->GetText(), "Invalid username or password");
    EXPECT_EQ(h.ActiveScene(), "Login");
    EXPECT_FALSE(h.Log().Contains("not-it"));
}

TEST_F(ShellFlowTest, AnExpiredSessionLeadsBackToLogin) {
    LogIn("demo", "demo123");
    ASSERT_NE(LobbyReady(), nullptr);
    h.Server().Players().EndSessionsOf("demo");
    h.RunFor(0.1);                            // the row's paging starts once the row is laid out
    ASSERT_TRUE(Click("Canvas/RightArrow"));  // the spin game is on the row's second page
    h.RunFor(0.5);
    ASSERT_TRUE(Click("Canvas/LobbyContent/Row/Btn_rouletteSpin"));
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 10));
}

TEST_F(ShellFlowTest, AChangedPasswordIsRememberedAndLogsInAfterALogout) {
    h.FindComponent<login>("Canvas/Login")->rememberToggleBtn->SetIsOn(true);
    LogIn("demo", "demo123");
    ASSERT_NE(LobbyReady(), nullptr);

    ASSERT_TRUE(Click("Canvas/MenuButton"));
    h.RunFor(0.25);
    ASSERT_TRUE(Click("Canvas/SubMenu/PasswordButton"));
    h.Frame();
    auto* changer = h.FindComponent<passwordChanger>("Canvas/Lobby");
    changer->oldPasswordTxt->SetText("demo123");
    changer->newPasswordTxt->SetText("fresh1");
    changer->confirmPasswordTxt->SetText("fresh1");
    ASSERT_TRUE(Click("Canvas/PasswordWindow/ChangeButton"));
    ASSERT_TRUE(h.RunUntil([&] { return !changer->passwordMsgTxt->GetText().empty(); }, 5));
    EXPECT_EQ(changer->passwordMsgTxt->GetText(), "Password Changed Successfully");
    EXPECT_FALSE(h.Log().Contains("fresh1"));

    ASSERT_TRUE(Click("Canvas/PasswordWindow/CloseButton"));
    ASSERT_TRUE(Click("Canvas/MenuButton"));
    h.RunFor(0.25);
    ASSERT_TRUE(Click("Canvas/SubMenu/LogoutButton"));
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 5));
    EXPECT_FALSE(gameData::gameKey);
    h.Frame();

    // The remembered login holds the new password: pressing the button as it stands logs in.
    auto* screen = h.FindComponent<login>("Canvas/Login");
    EXPECT_EQ(screen->playerNameInput->GetText(), "demo");
    EXPECT_EQ(screen->passwordInput->GetText(), "fresh1");
    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    ASSERT_NE(LobbyReady(), nullptr);
    EXPECT_FALSE(h.Server().Players().PasswordMatches("demo", "demo123"));
}

}  // namespace
