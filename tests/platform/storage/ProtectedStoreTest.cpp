/*
 * Checks password storage both without a secret service and against a real one. The first test
 * points the session bus address at nothing usable and expects every operation to fail with a
 * single log line. The remaining tests share a fixture that redirects the home and XDG directories
 * into a temporary tree, then starts a bus and after it a keyring daemon that talks over that bus.
 * If either cannot be started, the fixture records why and its tests are skipped rather than
 * failed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedStore.h"
#include "platform/storage/StorageTestSupport.h"

// POSIX leaves it to the program to declare this. Passing it to posix_spawnp hands the children
// the variables that ScopedEnv has changed.
extern char** environ;

using platform::LogCapture;
using platform::ProtectedStore;
using storage_test::ScopedEnv;
using storage_test::TempDir;

namespace {

// The schema keeps entries apart: a lookup of the same key under another schema finds nothing.
constexpr const char* kSchema = "org.example.client.test.Password";

TEST(ProtectedStore, WithoutASecretServiceKeepsNothingAndSaysSoOnce) {
    TempDir dir;
    std::string missingSocket = "unix:path=" + (dir.Path() / "no-bus").string();
    // Three ways to have no bus: the variable unset, the variable empty, and a well-formed address
    // whose socket does not exist.
    for (const char* address : {static_cast<const char*>(nullptr), "", missingSocket.c_str()}) {
        ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", address);
        LogCapture capture;
        ProtectedStore store(kSchema);
        EXPECT_FALSE(store.IsAvailable());
        EXPECT_FALSE(store.Store("remembered", "pw"));
        EXPECT_EQ(store.Lookup("remembered"), std::nullopt);
        EXPECT_FALSE(store.Clear("remembered"));
        // Four calls have failed by now, yet only one line is logged, so repeated use does not
        // flood the log.
        EXPECT_EQ(capture.Lines().size(), 1u) << (address ? address : "(unset)");
        EXPECT_TRUE(capture.Contains("the password is not remembered"));
    }
}

// A private session bus and an unlocked keyring daemon in a private home, for the whole suite.
class RealSecretService : public ::testing::Test {
protected:
    // The environment is changed before anything is spawned, because the daemons take their copy
    // of it when they start.
    static void SetUpTestSuite() {
        root_ = std::make_unique<TempDir>();
        auto home = root_->Path() / "home";
        auto runtime = root_->Path() / "run";
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(runtime);
        // The XDG rules require the runtime directory to be accessible to its owner alone.
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        env_.push_back(std::make_unique<ScopedEnv>("HOME", home.c_str()));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", (home / ".config").c_str()));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_DATA_HOME", (home / ".local/share").c_str()));
        env_.push_back(std::make_unique<ScopedEnv>("XDG_RUNTIME_DIR", runtime.c_str()));
        env_.push_back(std::make_unique<ScopedEnv>("DISPLAY", nullptr));  // no prompts on a screen
        skipReason_ = StartBus();
        // The keyring needs the bus address that StartBus exports, so it is tried only after the
        // bus is up. The first failure is the one reported.
        if (skipReason_.empty()) skipReason_ = StartKeyring();
    }

    static void TearDownTestSuite() {
        // The keyring is a client of the bus and so goes first. The pid check matters, since kill
        // with pid 0 would signal the test's own process group. Waiting reaps the child and
        // ensures that it has stopped using the directory before root_ is removed.
        if (keyringPid_ > 0) {
            kill(keyringPid_, SIGTERM);
            waitpid(keyringPid_, nullptr, 0);
        }
        if (busPid_ > 0) {
            kill(busPid_, SIGTERM);
            waitpid(busPid_, nullptr, 0);
        }
        keyringPid_ = busPid_ = 0;
        // Each variable appears once in the list, so the order in which they are restored makes no
        // difference.
        env_.clear();
        root_.reset();
    }

    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running.
        if (!skipReason_.empty()) GTEST_SKIP() << "no secret service could be started: " << skipReason_;
    }

    // Starts a child with its standard input and output on the given descriptors (-1: /dev/null); pipes are
    // made close-on-exec so the child holds no other end (the keyring reads its password up to end of input).
    static pid_t Spawn(const std::vector<const char*>& argv, int in, int out) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The duplicate made by dup2 does not inherit close-on-exec, so the child keeps descriptor
        // 0 or 1 while the original pipe ends vanish at exec.
        if (in >= 0)
            posix_spawn_file_actions_adddup2(&actions, in, 0);
        else
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (out >= 0)
            posix_spawn_file_actions_adddup2(&actions, out, 1);
        else
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // posix_spawnp wants an array of non-const pointers closed by a null one. The strings
        // themselves are not copied, so they must stay alive during the call.
        std::vector<char*> args;
        for (const char* a : argv) args.push_back(const_cast<char*>(a));
        args.push_back(nullptr);
        pid_t pid = 0;
        int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawnp returns an error number rather than -1. Callers read 0 as "no child", the
        // same value the pid fields hold when nothing runs.
        return failed ? 0 : pid;
    }

    // The bus runs as our own child (not daemonised), so the suite can stop and reap it.
    static std::string StartBus() {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) return "no pipe";
        busPid_ = Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, -1, output[1]);
        // Our copy of the writing end must be closed before reading; otherwise a bus that dies
        // without printing would leave the read below waiting forever.
        close(output[1]);
        std::string address;
        // Reads byte by byte up to the newline, because the running daemon may keep its output
        // open and waiting for end of input could hang.
        char c;
        while (busPid_ > 0 && read(output[0], &c, 1) == 1 && c != '\n') address += c;
        close(output[0]);
        if (busPid_ <= 0) return "dbus-daemon cannot be run";
        if (address.empty()) return "dbus-daemon printed no address";
        // Lets the keyring, gdbus and the stores under test all find this bus.
        env_.push_back(std::make_unique<ScopedEnv>("DBUS_SESSION_BUS_ADDRESS", address.c_str()));
        return {};
    }

    static std::string StartKeyring() {
        int input[2];
        if (pipe2(input, O_CLOEXEC) != 0) return "no pipe";
        keyringPid_ =
            Spawn({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, input[0], -1);
        close(input[0]);
        // The unlock password encrypts the keyring file; an empty one would store it in the clear.
        const std::string unlock = "keyring-unlock-password";
        // The pid is tested first: without a child the pipe has no reader left, and writing to it
        // would raise SIGPIPE.
        bool sent =
            keyringPid_ > 0 && write(input[1], unlock.data(), unlock.size()) == ssize_t(unlock.size());
        // Must come before the wait below, since the daemon takes the password as complete only at
        // end of input.
        close(input[1]);
        if (keyringPid_ <= 0) return "gnome-keyring-daemon cannot be run";
        if (!sent) return "could not unlock the keyring";
        // Spawn returns before the daemon has registered its name, so this waits up to 10 seconds
        // for it to appear on the bus.
        if (std::system("gdbus wait --session --timeout 10 org.freedesktop.secrets") != 0)
            return "the keyring daemon did not appear on the session bus";
        return {};
    }

    // These are static because googletest builds a new fixture object for each test while the
    // daemons and directory serve the whole suite.
    static inline std::unique_ptr<TempDir> root_;
    static inline std::vector<std::unique_ptr<ScopedEnv>> env_;
    // Empty means that both daemons are up.
    static inline std::string skipReason_;
    static inline pid_t keyringPid_ = 0;
    static inline pid_t busPid_ = 0;
};

TEST_F(RealSecretService, StoredPasswordOutlivesTheInstanceUntilCleared) {
    {
        ProtectedStore store(kSchema);
        ASSERT_TRUE(store.IsAvailable());
        ASSERT_TRUE(store.Store("remembered", "first"));
        // A second store under the same key replaces the first value instead of adding another.
        ASSERT_TRUE(store.Store("remembered", "p@ss w0rd"));
    }
    ProtectedStore again(kSchema);
    EXPECT_EQ(again.Lookup("remembered"), "p@ss w0rd");
    EXPECT_EQ(ProtectedStore("org.example.other.Password").Lookup("remembered"), std::nullopt);
    EXPECT_TRUE(again.Clear("remembered"));
    EXPECT_EQ(again.Lookup("remembered"), std::nullopt);
    EXPECT_TRUE(again.Clear("remembered"));  // clearing nothing is not an error
}

TEST_F(RealSecretService, NoSecretReachesAnyFileInTheClear) {
    const std::string password = "Unmistakable-Pa55word";
    // The fixture's XDG_CONFIG_HOME puts this file under root_, where the scan below will meet it.
    platform::Preferences prefs("Client");
    ProtectedStore store(kSchema);
    prefs.SetString("played", "true");
    prefs.SetString("player", "ann");
    ASSERT_TRUE(store.Store("remembered", password));
    ASSERT_TRUE(prefs.Save());

    EXPECT_EQ(store.Lookup("remembered"), password);
    // The player name is found in plain text, which shows that this way of searching does detect a
    // stored value.
    EXPECT_NE(storage_test::ReadFile(prefs.File()).find("ann"), std::string::npos);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_->Path())) {
        // Skips directories and special files such as sockets, which cannot be read like ordinary
        // files.
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(storage_test::ReadFile(entry.path()).find(password), std::string::npos) << entry.path();
    }
    // Guards against a scan that passes only because it found nothing to look at.
    EXPECT_GE(files, 2);  // the preferences and the keyring
}

}  // namespace
