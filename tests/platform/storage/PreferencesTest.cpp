/*
 * Exercises the preferences store on real files in throwaway directories. A typical test builds a
 * store at a path, changes values in memory, calls Save, and then judges the outcome through a
 * second instance or by looking at the file itself. Where a warning is expected from loading, the
 * log capture is set up before the store is built. The last test leaves explicit paths aside and
 * checks how the environment picks the default location.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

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
    // TempDir creates only its own root, so "app" does not exist yet and Save has to make the
    // parent directory itself.
    auto file = dir.Path() / "app" / "preferences.json";
    {
        auto prefs = Preferences::AtFile(file);
        EXPECT_EQ(prefs.GetString("played", "false"), "false");
        prefs.SetString("played", "true");
        // Quotes need escaping in JSON and the accented letters take several bytes, so this value
        // shows that text comes back unchanged.
        prefs.SetString("player", "ann \"quoted\" ünï");
        prefs.SetString("visited", "true");
        prefs.DeleteKey("visited");
        ASSERT_TRUE(prefs.Save());
    }
    // The first instance is gone by now, so the values read here can only have come from disk.
    auto again = Preferences::AtFile(file);
    EXPECT_EQ(again.GetString("played"), "true");
    EXPECT_EQ(again.GetString("player"), "ann \"quoted\" ünï");
    EXPECT_FALSE(again.HasKey("visited"));
    EXPECT_EQ(again.GetString("visited", "false"), "false");
}

TEST(Preferences, DamagedFileReadsAsEmptyWithOneWarning) {
    // In order: an empty file, an object cut off before its closing brace, valid JSON whose top
    // level is not an object, a value that is not a string, and bytes that are not JSON at all.
    for (const char* damaged :
         {"", "{\"player\": \"ann\"", "[\"player\"]", "{\"player\": 5}", "\x01\x02garbage"}) {
        TempDir dir;
        auto file = dir.Path() / "preferences.json";
        WriteFile(file, damaged);
        LogCapture capture;
        auto prefs = Preferences::AtFile(file);
        EXPECT_FALSE(prefs.HasKey("player")) << damaged;
        // This has to be an ASSERT, because the next line indexes the first log entry.
        ASSERT_EQ(capture.Lines().size(), 1u) << damaged;
        EXPECT_EQ(capture.Lines()[0].level, platform::LogLevel::Warning);
        EXPECT_TRUE(capture.Contains("damaged")) << damaged;
        prefs.SetString("player", "bob");  // the next save replaces the damaged file
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences::AtFile(file).GetString("player"), "bob");
    }
}

TEST(Preferences, NestingPastTheJsonLimitIsDamaged) {
    TempDir dir;
    auto file = dir.Path() / "preferences.json";
    // The brackets balance, so the text is well-formed JSON and its depth of 5000 is the only
    // reason to refuse it.
    WriteFile(file, std::string(5000, '[') + std::string(5000, ']'));
    LogCapture capture;
    EXPECT_FALSE(Preferences::AtFile(file).HasKey("player"));
    EXPECT_TRUE(capture.Contains("damaged"));
}

// A FIFO would block an ordinary open until a writer comes: the read must not wait for one. Should it
// block, the test opens the writing end itself after a while so that it fails instead of hanging.
TEST(Preferences, AFifoOrADirectoryAtThePathIsDamagedAndNeverBlocks) {
    TempDir dir;
    auto fifo = dir.Path() / "fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto directory = dir.Path() / "directory.json";
    std::filesystem::create_directory(directory);
    for (const auto& file : {fifo, directory}) {
        LogCapture capture;
        // The load runs on its own thread so that this one can time it. Capturing `file` by
        // reference is sound because every way out of the iteration waits for the thread first.
        auto loading =
            std::async(std::launch::async, [&file] { return Preferences::AtFile(file).HasKey("x"); });
        if (loading.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            // With O_NONBLOCK this open fails instead of waiting when nobody is reading the FIFO.
            // If the load is stuck there, gaining a writer releases it, and the close then gives
            // it end of input.
            int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) close(writer);
            loading.wait();
            FAIL() << file << ": the read blocked";
        }
        EXPECT_FALSE(loading.get());
        EXPECT_TRUE(capture.Contains("damaged")) << file;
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
    // The two entries are preferences.json and the old-inode link; a leftover temporary would be a
    // third.
    EXPECT_EQ(entries, 2);
}

TEST(Preferences, FailedSaveIsReportedAndKeepsValuesInMemory) {
    TempDir dir;
    // A regular file in place of the parent directory makes the save fail even for root, which a
    // permission bit would not.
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
    // The null pointer unsets the variable. Unset, empty and relative values all fall back to
    // .config under HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(Preferences::DefaultFile("Client"), "/home/u/.config/Client/preferences.json");
    }
    TempDir dir;
    // Points the default location into the temporary directory, so saving by application name
    // leaves the user's real configuration alone.
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.Path().c_str());
    Preferences prefs("Client");
    prefs.SetString("k", "v");
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Client" / "preferences.json"));
}

}  // namespace
