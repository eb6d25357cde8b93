// The remembered login, the move of a plain password and the installation token.
#include "Shell/LoginPreferences.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/core/Log.h"
#include "platform/storage/MemorySecretStore.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

// Runs LoginPreferences over a real JSON file in a temporary directory and a secret store in
// memory. A test writes the file by hand or through the class, then opens it again, so its checks
// see what reached the disk and not what an object still holds. The directory and the store last
// for the whole test while Preferences objects come and go over them, much like restarts of the
// client. The token's format is checked apart, through the static MakeToken with a seeded random
// source.
class LoginPreferencesTest : public ::testing::Test {
protected:
    platform::Preferences Reopen() { return platform::Preferences::AtFile(File()); }
    std::filesystem::path File() const { return dir_.Path() / "preferences.json"; }
    void Write(const std::string& json) { storage_test::WriteFile(File(), json); }

    storage_test::TempDir dir_;
    platform::MemorySecretStore secrets_;
};

TEST_F(LoginPreferencesTest, APlainPasswordIsReadOnceMovedAndDeleted) {
    Write(R"({"played":"true","player":"neo","password":"pw"})");
    platform::Preferences prefs = Reopen();
    LoginPreferences login(prefs, secrets_);

    auto remembered = login.Remembered();
    // Stops the test here when nothing is remembered, since the next lines dereference the
    // optional.
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->player, "neo");
    EXPECT_EQ(remembered->password, "pw");
    EXPECT_EQ(secrets_.Lookup("password"), "pw");
    // No save is called before this read, so Remembered itself must have rewritten the file.
    EXPECT_EQ(storage_test::ReadFile(File()).find("pw\""), std::string::npos) << "saved without it";

    platform::Preferences later = Reopen();
    EXPECT_FALSE(later.HasKey("password"));
    // With the key gone from the file, the password can only come from the secret store.
    EXPECT_EQ(LoginPreferences(later, secrets_).Remembered()->password, "pw");
}

TEST_F(LoginPreferencesTest, APlainPasswordLeavesTheFileEvenWithoutASecretStore) {
    Write(R"({"played":"true","player":"neo","password":"pw"})");
    // A store built with false is unavailable, so the password has nowhere to move to.
    platform::MemorySecretStore none(false);
    platform::Preferences prefs = Reopen();
    EXPECT_EQ(LoginPreferences(prefs, none).Remembered()->password, "pw");
    EXPECT_FALSE(Reopen().HasKey("password"));
    // The password was handed out once and then lost: the login is still remembered, but with an
    // empty password.
    EXPECT_EQ(LoginPreferences(prefs, none).Remembered()->password, "");
}

TEST_F(LoginPreferencesTest, NothingIsRememberedUnlessPlayedIsTrue) {
    // The flag is compared as exact text, so a missing key, "false" and "True" with a capital all
    // mean no login, even when a player is named.
    for (const char* json : {R"({})", R"({"played":"false","player":"neo"})", R"({"played":"True"})"}) {
        Write(json);
        platform::Preferences prefs = Reopen();
        EXPECT_FALSE(LoginPreferences(prefs, secrets_).Remembered()) << json;
    }
}

TEST_F(LoginPreferencesTest, SaveAndClearReachTheFileAtOnce) {
    platform::Preferences prefs = Reopen();
    LoginPreferences login(prefs, secrets_);
    login.Save("neo", "secret");
    {
        platform::Preferences saved = Reopen();
        EXPECT_EQ(saved.GetString("played"), "true");
        EXPECT_EQ(saved.GetString("player"), "neo");
        // Searches the whole text of the file, so the password may not appear under any key.
        EXPECT_EQ(storage_test::ReadFile(File()).find("secret"), std::string::npos);
        EXPECT_EQ(secrets_.Lookup("password"), "secret");
    }
    login.Clear();
    platform::Preferences cleared = Reopen();
    EXPECT_EQ(cleared.GetString("played"), "false");
    EXPECT_EQ(cleared.GetString("player"), "");
    // Clear empties the player but keeps its key, while the password is removed from the secret
    // store altogether.
    EXPECT_TRUE(cleared.HasKey("player"));
    EXPECT_FALSE(secrets_.Lookup("password"));
}

TEST_F(LoginPreferencesTest, TheTokenIsMadeOnceAndKept) {
    platform::Random random(7);
    std::string token;
    {
        platform::Preferences prefs = Reopen();
        token = LoginPreferences(prefs, secrets_).SystemToken(random, 1'700'000'123'456);
    }
    // The last group takes 0 or one to three digits without a leading zero, so 0 to 999.
    EXPECT_TRUE(std::regex_match(token, std::regex("[a-z]1700000123456[a-z](0|[1-9][0-9]{0,2})"))) << token;
    platform::Preferences prefs = Reopen();
    EXPECT_EQ(prefs.GetString("visited"), "true");
    // A later time and a random source that has moved on would give another token, so equality
    // proves the stored one came back.
    EXPECT_EQ(LoginPreferences(prefs, secrets_).SystemToken(random, 1'800'000'000'000), token);
}

TEST_F(LoginPreferencesTest, ATokenIsMadeAgainWhenVisitedOrTheTokenIsMissing) {
    platform::Random random(3);
    // Both halves are needed: a token without the visited flag is replaced, and so is an empty
    // token with the flag set.
    for (const char* json : {R"({"system_token":"a1b2"})", R"({"visited":"true","system_token":""})"}) {
        Write(json);
        platform::Preferences prefs = Reopen();
        std::string token = LoginPreferences(prefs, secrets_).SystemToken(random, 42);
        EXPECT_NE(token, "a1b2") << json;
        EXPECT_EQ(Reopen().GetString("system_token"), token);
    }
}

TEST(InstallationToken, LettersAndNumberCoverTheirWholeRanges) {
    // The fixed seed makes the run repeatable. Any one number is missed in about 0.7 percent of
    // 5000-draw runs, so a change in how MakeToken draws could make the checks for 0 and 999 fail
    // by chance.
    platform::Random random(11);
    std::set<char> letters;
    int lowest = 1000, highest = -1;
    for (int i = 0; i < 5000; ++i) {
        // A one-digit time fixes the positions: letters at 0 and 2, the 5 at 1 and the number from
        // 3 on.
        std::string token = LoginPreferences::MakeToken(random, 5);
        ASSERT_EQ(token[1], '5') << token;
        letters.insert(token[0]);
        letters.insert(token[2]);
        int number = std::stoi(token.substr(3));
        EXPECT_EQ(std::to_string(number), token.substr(3)) << "no leading zeros";
        lowest = std::min(lowest, number);
        highest = std::max(highest, number);
    }
    // A set is sorted, so 26 different characters running from a to z can only be the lower-case
    // alphabet.
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(*letters.begin(), 'a');
    EXPECT_EQ(*letters.rbegin(), 'z');
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 999);
}

}  // namespace
