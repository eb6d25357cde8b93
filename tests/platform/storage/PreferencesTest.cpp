#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/StorageTestSupport.h"

using platform::LogCapture;
using platform::Preferences;
using storage_test::ReadFile;
using storage_test::TempDir;
using storage_test::WriteFile;

namespace {

TEST(Preferences, ValuesSurviveARestart) {
    TempDir dir;
    auto file = dir.Path() / "app" / "preferences.json";
    {
        auto prefs = Preferences::AtFile(file);
        EXPECT_EQ(prefs.GetString("played", "false"), "false");
        prefs.SetString("played", "true");
        prefs.SetString("player", "ann \"quoted\" ünï");
        prefs.SetString("visited", "true");
        prefs.DeleteKey("visited");
        ASSERT_TRUE(prefs.Save());
    }
    auto again = Preferences::AtFile(file);
    EXPECT_EQ(again.GetString("played"), "true");
    EXPECT_EQ(again.GetString("player"), "ann \"quoted\" ünï");
    EXPECT_FALSE(again.HasKey("visited"));
    EXPECT_EQ(again.GetString("visited", "false"), "false");
}

TEST(Preferences, DamagedFileReadsAsEmptyWithOneWarning) {
    for (const char* damaged :
         {"", "{\"player\": \"ann\"", "[\"player\"]", "{\"player\": 5}", "\x01\x02garbage"}) {
        TempDir dir;
        auto file = dir.Path() / "preferences.json";
        WriteFile(file, damaged);
        LogCapture capture;
        auto prefs = Preferences::AtFile(file);
        EXPECT_FALSE(prefs.HasKey("player")) << damaged;
        ASSERT_EQ(capture.Lines().size(), 1u) << damaged;
        EXPECT_EQ(capture.Lines()[0].level, platform::LogLevel::Warning);
        EXPECT_TRUE(capture.Contains("damaged")) << damaged;
        prefs.SetString("player", "bob");  // the next save replaces the damaged file
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences::AtFile(file).GetString("player"), "bob");
    }
}

TEST(Preferences, SaveReplacesTheFileByRenameAndLeavesNoTemporary) {
    TempDir dir;
    auto file = dir.Path() / "preferences.json";
    auto prefs = Preferences::AtFile(file);
    prefs.SetString("player", "old");
    ASSERT_TRUE(prefs.Save());
    // A hard link keeps the old file's inode: a rename leaves it whole, writing in place would change it.
    std::filesystem::create_hard_link(file, dir.Path() / "old-inode");
    std::string before = ReadFile(file);
    prefs.SetString("player", "new");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(dir.Path() / "old-inode"), before);
    EXPECT_EQ(Preferences::AtFile(file).GetString("player"), "new");
    int entries = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 2);
}

TEST(Preferences, FailedSaveIsReportedAndKeepsValuesInMemory) {
    TempDir dir;
    WriteFile(dir.Path() / "blocker", "a file where a directory should be");
    auto prefs = Preferences::AtFile(dir.Path() / "blocker" / "preferences.json");
    prefs.SetString("player", "ann");
    LogCapture capture;
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(capture.Count("Preferences: could not save"), 1u);
    EXPECT_EQ(prefs.GetString("player"), "ann");
}

TEST(Preferences, DefaultFileFollowsXdgConfigHome) {
    using storage_test::ScopedEnv;
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(Preferences::DefaultFile("Client"), "/cfg/Client/preferences.json");
    }
    ScopedEnv home("HOME", "/home/u");
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(Preferences::DefaultFile("Client"), "/home/u/.config/Client/preferences.json");
    }
    TempDir dir;
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.Path().c_str());
    Preferences prefs("Client");
    prefs.SetString("k", "v");
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Client" / "preferences.json"));
}

}  // namespace
