// The server under load: slow and silent clients are let go, a failing accept backs off instead of
// spinning, and what it keeps of requests and frames is bounded and free of secrets.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "LoopbackClient.h"
#include "devserver/DevServer.h"
#include "devserver/ServerPaths.h"
#include "platform/core/Log.h"

namespace {

using namespace std::chrono_literals;

// A raw connection to 127.0.0.1:port; -1 when none can be made.
int Connect(uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True once the peer has closed the connection (a read gives end of file or an error).
bool ClosedByPeer(int fd, std::chrono::milliseconds wait) {
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, static_cast<int>(wait.count())) <= 0) return false;
    char scratch[512];
    return read(fd, scratch, sizeof scratch) <= 0;
}

class LoadLimitsTest : public ::testing::Test {
protected:
    devserver::ServerSettings Settings() {
        devserver::ServerSettings settings;
        settings.readTimeout = 300ms;
        settings.idleTimeout = 300ms;
        return settings;
    }
};

TEST_F(LoadLimitsTest, ManySlowAndSilentClientsAreLetGoAndOthersAreServed) {
    devserver::DevServer server(Settings());
    ASSERT_TRUE(server.Start());
    std::vector<int> slow;
    for (int i = 0; i < 200; ++i) {
        int fd = Connect(server.Port());
        ASSERT_GE(fd, 0);
        // Half send the start of a request and stop; half never send a byte.
        if (i % 2 == 0) {
            ASSERT_GT(write(fd, "POST /login HTTP/1.1\r\nHost: x\r\n", 31), 0);
        }
        slow.push_back(fd);
    }
    devtest::LoopbackClient client(server.Port());
    EXPECT_EQ(client.Get(std::string(devserver::paths::kConfig)).status, 200)
        << "the slow ones hold no one up";
    int closed = 0;
    for (int fd : slow) {
        closed += ClosedByPeer(fd, 3s) ? 1 : 0;
        close(fd);
    }
    EXPECT_EQ(closed, 200);
}

// Out of descriptors, accept fails at once every time it is tried: the loop must wait between tries and
// warn once a streak. The failures are the server's own fault setting: taking the process's descriptors
// away would also starve the sanitizers' runtime, which needs them for its checks.
TEST_F(LoadLimitsTest, AcceptFailuresBackOffAndAreLoggedOnce) {
    devserver::DevServer server(Settings());
    ASSERT_TRUE(server.Start());
    platform::LogCapture log;
    constexpr int kFailures = 3;
    server.FailNextAccepts(kFailures);
    std::vector<int> dropped;
    for (int i = 0; i < kFailures; ++i) {
        dropped.push_back(Connect(server.Port()));
        ASSERT_GE(dropped.back(), 0);
    }
    // Queued behind the three, so it is accepted only after the loop has backed off three times.
    EXPECT_EQ(devtest::LoopbackClient(server.Port()).Get(std::string(devserver::paths::kConfig)).status, 200);
    for (int fd : dropped) {
        EXPECT_TRUE(ClosedByPeer(fd, 3s));
        close(fd);
    }
    EXPECT_EQ(log.Count("devserver: accept failed: "), 2u)
        << "one warning for the streak, one line at its end";
    EXPECT_EQ(log.Count("3 failures before this accept"), 1u);
    EXPECT_EQ(server.Running(), true);
    server.Stop();
}

TEST(RequestLogLimits, KeepsTheLatestEntriesCutShortWithoutSecrets) {
    devserver::RequestLog log;
    const std::string big(1 << 20, 'x');
    for (int i = 0; i < 1200; ++i) {
        devserver::LoggedRequest entry;
        entry.path = "/p" + std::to_string(i);
        entry.authHeader = "Bearer SESSION-KEY";
        entry.form = {{"player", "demo"}, {"password", "demo123"}, {"new_password", "n3w"}, {"note", big}};
        log.Add(std::move(entry));
    }
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), devserver::RequestLog::kMaxEntries);
    EXPECT_EQ(entries.front().path, "/p200");
    EXPECT_EQ(entries.back().path, "/p1199");
    const auto& last = entries.back();
    EXPECT_EQ(last.authHeader, devserver::RequestLog::Fingerprint("Bearer SESSION-KEY"));
    EXPECT_NE(devserver::RequestLog::Fingerprint("Bearer SESSION-KEY"),
              devserver::RequestLog::Fingerprint("Bearer SESSION-KEZ"));
    EXPECT_EQ(last.form[0].second, "demo");
    EXPECT_EQ(last.form[1].second, devserver::RequestLog::Fingerprint("demo123"));
    EXPECT_EQ(last.form[2].second, devserver::RequestLog::Fingerprint("n3w"));
    EXPECT_EQ(last.form[3].second.size(), devserver::RequestLog::kMaxValueBytes);
}

}  // namespace
