// Every way a login ends, with what it does to the remembered credentials, and the answer's log line.
#include "LoginOutcome.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/storage/MemorySecretStore.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

// The one accepted answer of these tests. Its balance and entry_key must arrive in the outcome,
// and the key must stay out of the log.
const std::string kAccepted =
    R"({"success":true,"data":{"balance":1250.75,"entry_key":"K3Y-77"},"game_type":1})";

// The message is pasted into the JSON without escaping, so it must not contain quotes or
// backslashes.
std::string Refusal(const std::string& message) {
    return R"({"success":false,"message":")" + message + R"("})";
}

// What the store should hold afterwards: the old login saved before the attempt, the newly typed
// one, or nothing.
enum class Stored { Old, Typed, Cleared };

struct Case {
    const char* name;
    std::optional<std::string> body;  // none: five failed tries
    bool toggle;
    // The version from the server's configuration, which is compared with the client's "1.0". It
    // can be empty, and that counts as a mismatch.
    Text serverVersion;
    std::string message;
    Stored stored;
    bool buttonEnabled;
    bool lobby;
    bool download;
};

class LoginOutcomeTable : public ::testing::TestWithParam<Case> {};

// Saves an old login, turns the answer into an outcome, applies that outcome's credential decision
// with newly typed values, then checks both the outcome and what was stored.
TEST_P(LoginOutcomeTable, DecidesMessageCredentialsButtonAndNextScreen) {
    const Case& c = GetParam();
    storage_test::TempDir dir;
    platform::MemorySecretStore secrets;
    platform::Preferences prefs = platform::Preferences::AtFile(dir.Path() / "p.json");
    LoginPreferences login(prefs, secrets);
    // A login must already be there, or keeping the old one could not be told apart from clearing
    // it.
    login.Save("old", "oldpw");

    LoginOutcome outcome = c.body ? LoginOutcome::FromAnswer(*c.body, c.toggle, c.serverVersion, "1.0")
                                  : LoginOutcome::AfterFailedTries();
    login.Apply(outcome.credentials, "neo", "pw1");

    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.loginButtonEnabled, c.buttonEnabled);
    EXPECT_EQ(outcome.loadLobby, c.lobby);
    EXPECT_EQ(outcome.showDownloadWindow, c.download);
    // The file is opened a second time so that the checks see what was really written, not values
    // held in memory by prefs. The password is looked up in the secret store instead.
    platform::Preferences saved = platform::Preferences::AtFile(dir.Path() / "p.json");
    switch (c.stored) {
        case Stored::Old:
            EXPECT_EQ(saved.GetString("player"), "old");
            EXPECT_EQ(secrets.Lookup("password"), "oldpw");
            break;
        case Stored::Typed:
            EXPECT_EQ(saved.GetString("played"), "true");
            EXPECT_EQ(saved.GetString("player"), "neo");
            EXPECT_EQ(secrets.Lookup("password"), "pw1");
            break;
        // Clearing leaves played at "false" and the player empty, but the password entry has to be
        // gone altogether, not just blank.
        case Stored::Cleared:
            EXPECT_EQ(saved.GetString("played"), "false");
            EXPECT_EQ(saved.GetString("player"), "");
            EXPECT_FALSE(secrets.Lookup("password"));
            break;
    }
    if (c.lobby) {
        EXPECT_EQ(outcome.balance, 1250.75);
        EXPECT_EQ(outcome.gameKey, "K3Y-77");
    } else {
        // This also covers the version mismatch, where the answer was accepted and did carry a
        // key: without the lobby the key is not handed on.
        EXPECT_EQ(outcome.gameKey, "");
    }
}

const Text kSame = "1.0";
const Text kOther = "1.1";

// The toggle decides between storing and clearing for a success and for "Please Contact Office!".
// "Already Logged In", unreadable answers and failed tries keep the old login whatever the toggle
// says, and another refusal clears it even with the toggle on. Credentials are settled before the
// version matters, so a mismatch still stores or clears them. The button stays disabled only after
// an accepted answer.
INSTANTIATE_TEST_SUITE_P(
    Login, LoginOutcomeTable,
    ::testing::Values(
        Case{"FiveFailedTries", std::nullopt, true, kSame, "Something Went Wrong.Please Try Again Later!",
             Stored::Old, true, false, false},
        Case{"ContactOfficeToggleOn", Refusal("Please Contact Office!"), true, kSame,
             "Please Contact Office!", Stored::Typed, true, false, false},
        Case{"ContactOfficeToggleOff", Refusal("Please Contact Office!"), false, kSame,
             "Please Contact Office!", Stored::Cleared, true, false, false},
        Case{"AlreadyLoggedInToggleOn", Refusal("Already Logged In"), true, kSame, "Already Logged In",
             Stored::Old, true, false, false},
        Case{"AlreadyLoggedInToggleOff", Refusal("Already Logged In"), false, kSame, "Already Logged In",
             Stored::Old, true, false, false},
        Case{"OtherMessageToggleOn", Refusal("Invalid Password"), true, kSame, "Invalid Password",
             Stored::Cleared, true, false, false},
        Case{"OtherMessageToggleOff", Refusal("Invalid Password"), false, kSame, "Invalid Password",
             Stored::Cleared, true, false, false},
        Case{"UnparseableToggleOn", std::string(R"({"success":true,"data":{"entry_)"), true, kSame,
             "Invalid server response.", Stored::Old, true, false, false},
        Case{"WrongTypeToggleOff", std::string(R"({"success":"yes"})"), false, kSame,
             "Invalid server response.", Stored::Old, true, false, false},
        Case{"NotAnObject", std::string(R"([true])"), true, kSame, "Invalid server response.", Stored::Old,
             true, false, false},
        Case{"SuccessToggleOn", kAccepted, true, kSame, "", Stored::Typed, false, true, false},
        Case{"SuccessToggleOff", kAccepted, false, kSame, "", Stored::Cleared, false, true, false},
        Case{"OtherVersionToggleOn", kAccepted, true, kOther, "", Stored::Typed, false, false, true},
        Case{"NoVersionInConfigurationToggleOff", kAccepted, false, std::nullopt, "", Stored::Cleared, false,
             false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginOutcome, TheVersionMustMatchExactly) {
    // The trailing space is enough to ask for the download, so the versions are compared without
    // trimming.
    EXPECT_TRUE(LoginOutcome::FromAnswer(kAccepted, true, Text("1.0 "), "1.0").showDownloadWindow);
    EXPECT_TRUE(LoginOutcome::FromAnswer(kAccepted, true, Text("1.0"), "1.0").loadLobby);
}

TEST(LoginOutcome, TheResponseLineNeverCarriesTheSessionKey) {
    platform::LogCapture log;
    LoginOutcome::FromAnswer(kAccepted, true, kSame, "1.0");
    // This answer lacks its closing braces and cannot be parsed, so the key cannot be removed as a
    // JSON member. A response line must still be written, without the key.
    LoginOutcome::FromAnswer(R"({"success":true,"data":{"balance":5,"entry_key":"K3Y-77")", true, kSame,
                             "1.0");
    EXPECT_FALSE(log.Contains("K3Y-77"));
    EXPECT_EQ(log.Count("Response: "), 2u);
    // Only entry_key is dropped from the line; the other members remain as they were sent.
    EXPECT_TRUE(log.Contains("Response: {\"success\":true,\"data\":{\"balance\":1250.75},\"game_type\":1}"));
    EXPECT_TRUE(log.Contains("Login Success Balance: 1250.75"));
}

TEST(LoginOutcome, ADeeplyNestedAnswerIsUnreadableAndLoggedShort) {
    std::string deep = R"({"success":true,"data":)";
    for (int i = 0; i < 25000; ++i) deep += R"({"entry_key":)";
    // 25000 braces close the nested objects and one more closes the outer one. The text is
    // therefore well-formed, and it is the depth alone that makes it unreadable.
    deep += "1" + std::string(25000, '}') + "}";
    platform::LogCapture log;
    LoginOutcome outcome = LoginOutcome::FromAnswer(deep, true, kSame, "1.0");
    EXPECT_EQ(outcome.message, LoginOutcome::kInvalidAnswer);
    EXPECT_FALSE(outcome.loadLobby);
    // The answer is about 350000 characters long, so the limit fails if any log line repeats it in
    // full.
    for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 500u);
}

}  // namespace
