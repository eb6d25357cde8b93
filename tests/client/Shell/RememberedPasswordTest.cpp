// After a password change only a login remembered for the same player takes the new password.
#include "Shell/RememberedPassword.h"

#include <gtest/gtest.h>

#include "Shell/LoginPreferences.h"
#include "platform/storage/MemorySecretStore.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

// Runs RememberedPassword::Update for the player demo from four starting states and checks both
// its answer and the password left in the store. Each case has its own directory, preferences and
// secret store. The starting state is made through LoginPreferences, so Update has to work with
// the same stored values as the login.
TEST(RememberedPassword, OnlyTheRememberedLoginOfThisPlayerChanges) {
    struct Case {
        const char* name;
        bool remembered;
        const char* rememberedPlayer;
        bool storeAvailable;
        const char* expected;  // the stored password afterwards; null: none
    };
    const Case cases[] = {
        {"remembered for this player", true, "demo", true, "fresh1"},
        {"not remembered", false, "demo", true, nullptr},
        {"remembered for someone else", true, "other", true, "old"},
        {"no secret store", true, "demo", false, nullptr},
    };
    for (const Case& c : cases) {
        storage_test::TempDir dir;
        auto preferences = platform::Preferences::AtFile(dir.Path() / "preferences.json");
        platform::MemorySecretStore secrets(c.storeAvailable);
        LoginPreferences login(preferences, secrets);
        // Without a secret store Save can still remember the player but not the password, so the
        // last case must report that nothing was replaced.
        if (c.remembered)
            login.Save(c.rememberedPlayer, "old");
        else
            login.Clear();
        bool replaced = RememberedPassword::Update(preferences, secrets, "demo", "fresh1");
        // True is expected only where the new password ends up stored; null is tested first
        // because a std::string cannot be built from it.
        EXPECT_EQ(replaced, c.expected && std::string(c.expected) == "fresh1") << c.name;
        auto stored = secrets.Lookup(LoginPreferences::kPassword);
        if (c.expected)
            EXPECT_EQ(stored, c.expected) << c.name;
        else
            EXPECT_FALSE(stored) << c.name;
    }
}

}  // namespace
