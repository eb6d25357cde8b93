/*
 * Drives login, player details, logout and password change on a running server over loopback HTTP,
 * then sends it malformed requests. The fixture builds a new server for each test, so a balance,
 * refusal or password changed in one does not reach the next. Most tests log in first and send the
 * returned key back in the header that the roomAuth setting names. A refused login, key or
 * password change still comes with status 200 and success false in the body, while a malformed
 * request gets a 4xx status, so the body has to be read as well as the status.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"

using namespace devtest;
using devserver::LoginRefusal;
namespace paths = devserver::paths;

namespace {

class AccountRoutesTest : public DevServerFixture {};

}  // namespace

TEST_F(AccountRoutesTest, LoginAnswersWithBalanceAndKeyOrTheRefusal) {
    struct Case {
        const char* name;
        const char* player;
        const char* password;
        LoginRefusal refusal;
        const char* message;  // null: success
    };
    const Case cases[] = {
        {"right", "demo", "demo123", LoginRefusal::None, nullptr},
        {"wrong password", "demo", "demo124", LoginRefusal::None, "Invalid username or password"},
        {"unknown player", "nobody", "demo123", LoginRefusal::None, "Invalid username or password"},
        {"contact office", "demo", "demo123", LoginRefusal::ContactOffice, "Please Contact Office!"},
        {"already logged in", "demo", "demo123", LoginRefusal::AlreadyLoggedIn, "Already Logged In"},
        // A refusal is told only to someone who knows the password.
        {"refused, wrong password", "demo", "x", LoginRefusal::ContactOffice, "Invalid username or password"},
    };
    // The amount differs from the 10000 a new demo player has, so the login answer must come from
    // the store. It is also exact in binary, which lets the test compare it with plain equality.
    server_.Players().SetBalance("demo", 2500.75);
    for (const auto& c : cases) {
        // Set on every pass, because the refusal stays with the player: a row with None clears
        // what the row before it left behind.
        server_.Players().SetRefusal("demo", c.refusal);
        auto reply = LoginAs(c.player, c.password);
        auto body = Json(reply);
        // Refusals are answered with 200 too, so the status alone does not tell a success from a
        // failure.
        ASSERT_EQ(reply.status, 200) << c.name;
        if (!c.message) {
            EXPECT_EQ(body["success"], true) << c.name;
            EXPECT_EQ(body["data"]["balance"], 2500.75) << c.name;
            EXPECT_EQ(body["data"]["entry_key"].get<std::string>().size(), 32u) << c.name;
            EXPECT_EQ(body["username"], "demo") << c.name;
        } else {
            EXPECT_EQ(body["success"], false) << c.name;
            EXPECT_EQ(body["message"], c.message) << c.name;
            EXPECT_FALSE(body.contains("data")) << c.name;
        }
    }
}

TEST_F(AccountRoutesTest, PlayerDetailsNeedALiveKeyInTheConfiguredHeader) {
    std::string key = Login();
    // The name is read from the settings, but the row with the header in other case spells it out
    // by hand. That row holds only while roomAuth equals x-room-AUTH when case is ignored.
    const std::string header = server_.Settings().roomAuth;
    struct Case {
        const char* name;
        // Empty means that the request is sent with no such header at all.
        std::optional<Header> header;
        bool accepted;
    };
    const Case cases[] = {
        {"live key", Header{header, "Bearer " + key}, true},
        {"header name in other case", Header{"x-room-AUTH", "Bearer " + key}, true},
        {"no header", std::nullopt, false},
        {"key without Bearer", Header{header, key}, false},
        {"wrong key", Header{header, "Bearer " + std::string(32, '0')}, false},
        {"key under another header", Header{"Authorization", "Bearer " + key}, false},
    };
    for (const auto& c : cases) {
        // Posted directly and not through PostKeyed, which puts "Bearer " before the key and uses
        // the configured name, so it could not build the bad rows.
        auto body = Json(Client().Post(std::string(paths::kPlayerDetails), {}, c.header));
        if (c.accepted) {
            // The whole body is compared, so an extra or missing field fails as well. In an
            // ordered_json the order of the members counts too.
            EXPECT_EQ(body,
                      nlohmann::ordered_json::parse(R"({"success":true,"balance":10000.0,"player_id":"P1001",
                "parent":"A100","s_parent":"S10","ss_parent":"SS1"})"))
                << c.name;
        } else {
            // A missing, badly formed or unknown key gets the same answer, so the client has one
            // case to handle.
            EXPECT_EQ(body, nlohmann::ordered_json::parse(R"({"success":false,"message":"expired"})"))
                << c.name;
        }
    }
}

TEST_F(AccountRoutesTest, KeyExpiresOnLogoutOnANewLoginAndOnServerExpiry) {
    // Gives an empty string when the body has no message, which is how a successful details answer
    // looks. Here "" therefore means that the key is live and "expired" that it is dead.
    auto detailsMessage = [this](const std::string& key) {
        return Json(PostKeyed(paths::kPlayerDetails, {}, key)).value("message", "");
    };
    std::string first = Login();
    // The second login is accepted and ends the first session, so a player has one live key at a
    // time.
    std::string second = Login();
    EXPECT_EQ(detailsMessage(first), "expired");
    EXPECT_EQ(detailsMessage(second), "");

    EXPECT_EQ(Json(PostKeyed(paths::kLogout, {{"active", "false"}}, second))["success"], true);
    EXPECT_EQ(detailsMessage(second), "expired");

    std::string third = Login();
    // Ends the session inside the server without a request from the client, which learns of it
    // only from its next keyed call.
    server_.Players().EndSessionsOf("demo");
    EXPECT_EQ(detailsMessage(third), "expired");
}

TEST_F(AccountRoutesTest, PasswordChangeChecksTheCurrentPasswordAndTheConfirmation) {
    std::string key = Login();
    // The arguments are the new password, the current one and the confirmation, in that order.
    auto change = [&](const char* next, const char* current, const char* confirmation) {
        return Json(PostKeyed(
            paths::kPasswordChange,
            {{"new_password", next}, {"cur_password", current}, {"con_password", confirmation}}, key));
    };
    EXPECT_EQ(change("fresh1", "wrong", "fresh1")["message"], "Current password is wrong");
    // Giving demo123 as the current password gets past the first check, which also shows that the
    // refused change before it left the password alone.
    EXPECT_EQ(change("fresh1", "demo123", "fresh2")["message"], "New password and confirmation do not match");
    // The fault is good for one use. The next call is refused although its fields are right, and
    // the same call after it goes through.
    server_.Faults().Set(paths::kPasswordChange,
                         devserver::RouteFault::Refuse("Password change is closed", 1));
    EXPECT_EQ(change("fresh1", "demo123", "fresh1")["message"], "Password change is closed");

    EXPECT_EQ(change("fresh1", "demo123", "fresh1")["success"], true);
    // Both logins are needed: the old password must stop working and the new one must start to.
    EXPECT_EQ(Json(LoginAs("demo", "demo123"))["success"], false);
    EXPECT_EQ(Json(LoginAs("demo", "fresh1"))["success"], true);
}

TEST_F(AccountRoutesTest, TheRefusalSettingRefusesEveryPasswordChangeWithItsMessage) {
    // The refusal is part of the settings a server is constructed with, so this test needs a
    // second server beside the one in the fixture.
    devserver::ServerSettings settings = Settings();
    settings.passwordChangeRefusal = "Password change is closed today";
    devserver::DevServer own(settings);
    ASSERT_TRUE(own.Start());
    LoopbackClient ownClient(own.Port());
    auto login = Json(ownClient.Post(std::string(paths::kLogin), LoginForm("demo", "demo123")));
    // Built by hand because Auth() reads the settings of the fixture's server, not of this one.
    Header auth{own.Settings().roomAuth, "Bearer " + login["data"]["entry_key"].get<std::string>()};
    // All three fields are correct, so nothing but the setting can cause the refusal.
    auto answer = Json(ownClient.Post(
        std::string(paths::kPasswordChange),
        {{"new_password", "fresh1"}, {"cur_password", "demo123"}, {"con_password", "fresh1"}}, auth));
    EXPECT_EQ(answer["success"], false);
    EXPECT_EQ(answer["message"], "Password change is closed today");
    // Asks the store itself, since the message alone would not prove that the password stayed as
    // it was.
    EXPECT_TRUE(own.Players().PasswordMatches("demo", "demo123"));
}

TEST_F(AccountRoutesTest, MalformedRequestsGetAFailureAndTheServerGoesOn) {
    std::string key = Login();
    struct Case {
        const char* name;
        std::string_view path;
        std::string body;
        int status;
    };
    // Known routes answer 400 when a field is missing, has the wrong value or cannot be decoded,
    // and only the unknown path gives 404. The bodies are written out raw because encoding them
    // from fields would turn the % of the broken escape into a valid %25.
    const Case cases[] = {
        {"login without password", paths::kLogin, "player=demo&system_token=t&game_type=1&action=userping",
         400},
        {"login with another action", paths::kLogin,
         "player=demo&password=demo123&system_token=t&game_type=1&action=ping", 400},
        {"broken escape", paths::kLogin, "player=de%G0mo&password=demo123", 400},
        {"password change without confirmation", paths::kPasswordChange,
         "new_password=a&cur_password=demo123", 400},
        {"logout without its field", paths::kLogout, "", 400},
        {"entry without game code", paths::kTakeStart, "action=gameload", 400},
        {"entry with another action", paths::kSmartStart, "game_code=G-13&action=bet", 400},
        {"unknown path", "/no/such/route", "", 404},
    };
    for (const auto& c : cases) {
        // Sent with a live key, so only the body is wrong.
        auto reply = Client().PostRaw(std::string(c.path), c.body, Auth(key));
        EXPECT_EQ(reply.status, c.status) << c.name;
        EXPECT_EQ(Json(reply)["success"], false) << c.name;
    }
    // The path exists but takes no GET, hence 405 and not 404.
    EXPECT_EQ(Client().Get(std::string(paths::kLogin)).status, 405);
    EXPECT_EQ(Json(LoginAs("demo", "demo123"))["success"], true);
}
