// The login and lobby screens drawn headless: the controls are where the hit test finds them, in their
// colours, and each screen (the lobby also with its side menu and password window open) is written as a
// PNG (screenshots/ under the working directory) for a look.
#include <filesystem>

#include "Shell/BonusPopupAnimator.h"
#include "Shell/popperEffect.h"
#include "ShellSceneFixture.h"
#include "client/Scenes/EffectsBuilder.h"
#include "client/Scenes/LobbyScene.h"
#include "client/Scenes/LoginScene.h"
#include "client/Scenes/Style.h"
#include "platform/render/Renderer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiFactory.h"

namespace {

// Draws the real login and lobby scenes, and a small scene with the bonus popup, through a
// headless renderer. Each test registers a builder over the fixture's empty scene, loads it, and
// moves it on with clicks, canned answers and simulated time. ReachableAt checks that a control
// can be touched, At and Near check drawn colours, and SaveScreenshot keeps the picture. The
// pictures are not compared with anything, so only the explicit checks can catch a wrong layout.
class ShellScreensDrawTest : public shell_test::ShellSceneFixture {
protected:
    void SetUp() override {
        // The base must run first: it resets gameData and installs the fake HTTP client before a
        // scene can be loaded.
        ShellSceneFixture::SetUp();
        renderer_ = platform::Renderer::Create(h_.GetEngine(), {.headless = true});
        ASSERT_TRUE(renderer_);
        // Does nothing when the directory is already there, so repeated runs write over the same
        // pictures.
        std::filesystem::create_directories("screenshots");
    }
    // The drawn colour at a point `up` canvas units above the centre of an element.
    platform::Color At(std::string_view path, float up = 0) {
        // Screen y grows downwards, so going up means subtracting. The offset is applied to the
        // screen position as it is, which takes one canvas unit as one pixel.
        platform::Vec2 p = platform::testing::ScreenCenterOf(*h_.Find(path)) - platform::Vec2{0, up};
        return renderer_->CaptureFrame().At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Compares each colour channel with a tolerance of 0.05 and ignores alpha: 0.50 against 0.54
    // passes, 0.50 against 0.56 does not.
    static bool Near(platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    }
    std::unique_ptr<platform::Renderer> renderer_;
};

TEST_F(ShellScreensDrawTest, Login) {
    h_.Register("Login", scenes::BuildLoginScene);
    h_.Load("Login");
    h_.Step();
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/login.png"));
    h_.FindComponent<platform::InputField>("Canvas/LoginPanel/PlayerNameInput")->SetText("demo");
    h_.FindComponent<platform::InputField>("Canvas/LoginPanel/PasswordInput")->SetText("wrong");
    ASSERT_TRUE(Click("Canvas/LoginPanel/LoginButton"));
    Respond(200, R"({"success":false,"message":"Invalid username or password"})");
    EXPECT_TRUE(platform::testing::ReachableAt(h_.GetEngine(), *h_.Find("Canvas/LoginPanel/LoginButton")));
    EXPECT_TRUE(platform::testing::ReachableAt(h_.GetEngine(), *h_.Find("Canvas/LoginPanel/PasswordInput")));
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/login-refused.png"));
    // Shown directly, without a version mismatch, because only its look matters here.
    h_.Find("Canvas/DownloadWindow")->SetActive(true);
    h_.Step();
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/login-download.png"));

    // Set before the second load, so that the scene is built anew with both decorations on.
    gameData::xmasLoginSnow = gameData::xmasLoginGirlCap = 1;
    h_.Load("Login");
    h_.RunFor(2);
    EXPECT_TRUE(platform::testing::ReachableAt(h_.GetEngine(), *h_.Find("Canvas/LoginPanel/LoginButton")))
        << "the decorations take no touch";
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/login-seasonal.png"));
}

TEST_F(ShellScreensDrawTest, Lobby) {
    gameData::playerName = "demo";
    gameData::lobbyModelShow = 1;
    gameData::lobbyGoldFlow = 1;
    h_.Register("Lobby", scenes::BuildLobbyScene);
    h_.Load("Lobby");
    h_.Step();
    // Taken while the lobby's first request is still unanswered, which is the only time the
    // loading state can be seen.
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/lobby-loading.png"));
    Respond(
        200,
        R"({"success":true,"balance":10000,"player_id":"P1","parent":"A","s_parent":"S","ss_parent":"T"})");
    h_.RunFor(6);  // the row's paging starts and the bulletin runs into view
    EXPECT_TRUE(
        platform::testing::ReachableAt(h_.GetEngine(), *h_.Find("Canvas/LobbyContent/Row/Btn_zeduruzedar2")));
    // Two probes on one tile, 18 units apart: 104 above the centre meets the tile's edge in the
    // button colour, and 86 meets the badge in the accent colour.
    EXPECT_TRUE(Near(At("Canvas/LobbyContent/Row/Btn_zeduruzedar2", 104), style::kButton))
        << "the tile's top edge";
    EXPECT_TRUE(Near(At("Canvas/LobbyContent/Row/Btn_zeduruzedar2", 86), style::kAccent)) << "its badge";
    EXPECT_TRUE(platform::testing::ReachableAt(h_.GetEngine(), *h_.Find("Canvas/RightArrow")));
    EXPECT_FALSE(h_.Find("Canvas/LeftArrow")->ActiveSelf()) << "at the left end";
    EXPECT_TRUE(platform::testing::ReachableAt(h_.GetEngine(), *h_.Find("Canvas/MenuButton")));
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/lobby.png"));

    ASSERT_TRUE(Click("Canvas/MenuButton"));
    // Gives the side menu time to get into place before its controls are hit-tested.
    h_.RunFor(0.3);
    for (const char* control : {"Canvas/SubMenu/PasswordButton", "Canvas/SubMenu/LogoutButton",
                                "Canvas/SubMenu/QuitButton", "Canvas/SubMenu/SoundToggle/Box"})
        EXPECT_TRUE(platform::testing::ReachableAt(h_.GetEngine(), *h_.Find(control))) << control;
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/lobby-menu.png"));
    ASSERT_TRUE(Click("Canvas/SubMenu/PasswordButton"));
    h_.Step();
    // Only the old and the new password are filled in, so the change is turned down on the screen
    // itself. No Respond is needed for the message to appear.
    h_.FindComponent<platform::InputField>("Canvas/PasswordWindow/OldPassword")->SetText("demo123");
    h_.FindComponent<platform::InputField>("Canvas/PasswordWindow/NewPassword")->SetText("fresh1");
    ASSERT_TRUE(Click("Canvas/PasswordWindow/ChangeButton"));
    h_.Step();
    EXPECT_EQ(h_.FindComponent<platform::Text>("Canvas/PasswordWindow/PasswordMsgTxt")->GetText(),
              "All fields are required!");
    EXPECT_TRUE(
        platform::testing::ReachableAt(h_.GetEngine(), *h_.Find("Canvas/PasswordWindow/CloseButton")));
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/password.png"));
    ASSERT_TRUE(Click("Canvas/PasswordWindow/CloseButton"));
    h_.Step();

    // The second page of the row, then a game of it starting.
    ASSERT_TRUE(Click("Canvas/RightArrow"));
    h_.RunFor(0.5);
    // Hidden at the left end earlier, the arrow must be back once the row has moved on a page.
    EXPECT_TRUE(h_.Find("Canvas/LeftArrow")->ActiveSelf());
    ASSERT_TRUE(Click("Canvas/LobbyContent/Row/Btn_rouletteSpin"));
    h_.Step();
    // The start request gets no answer, so the picture shows the lobby while it waits for the
    // game.
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/lobby-starting.png"));
}

TEST_F(ShellScreensDrawTest, BonusPopupAndConfetti) {
    // Filled in by the builder when the scene loads, so it can only be used after Load. The lambda
    // holds it by reference.
    BonusPopupAnimator* popup = nullptr;
    h_.Register("Game", [&popup](platform::Scene& scene) {
        platform::Object* canvas = platform::ui::CreateCanvas(scene);
        platform::ui::Stretch(
            platform::ui::CreateImage(canvas, "Background", style::kReference, {}, nullptr, style::kFelt)
                ->Rect());
        // The confetti is an argument of the popup's builder, so it is created first and handed
        // over.
        popup = scenes::BuildBonusPopup(canvas, {0, 0}, scenes::BuildConfetti(canvas));
    });
    h_.Load("Game");
    h_.Step();
    gameData::winAmount = 50;
    popup->ShowBonus(50);
    // The pictures are taken 0.9 and 2.2 seconds after ShowBonus, to catch two stages of the same
    // animation.
    h_.RunFor(0.9);
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/bonus-explosion.png"));
    h_.RunFor(1.3);
    EXPECT_TRUE(renderer_->SaveScreenshot("screenshots/bonus-open.png"));
}

}  // namespace
