// Sockets in the frame: a component opens a WebSocket through the network phase, which hands its events
// over each frame, and closes and lets it go when the component's scene is unloaded. With fakes, and with
// real sockets to the loopback test server.
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeWebSocketFactory.h"
#include "platform/testing/TestHarness.h"
#include "tests/nettest/NetTestServer.h"
#include "tests/nettest/PollUntil.h"

using namespace platform;
using platform::testing::TestHarness;

namespace {

// Every event the component was handed, as text: "opened", "message:<text>", "error", "closed:<code>".
using EventLog = std::vector<std::string>;

// Opens its socket from Start, so nothing connects until the scene has run a frame. The log and
// the handle it writes to belong to the fixture, which is how a test can still read them after the
// scene and this component are gone.
class SocketUser : public Cloneable<SocketUser> {
public:
    SocketUser() = default;
    SocketUser(std::string url, EventLog* log, WebSocketHandle* handleOut)
        : url_(std::move(url)), log_(log), handleOut_(handleOut) {}

protected:
    void Start() override {
        // Passing the component as the owner ties the socket to its lifetime. The handlers capture
        // the bare component pointer, so none of them may run once the component is destroyed; the
        // tests that leave the scene check this.
        socket_ = NetworkSystem::Current().OpenWebSocket(
            *this, url_,
            {[this] { log_->push_back("opened"); },
             [this](const std::vector<std::uint8_t>& bytes) {
                 log_->push_back("message:" + std::string(bytes.begin(), bytes.end()));
             },
             [this](const std::string&) { log_->push_back("error"); },
             [this](int code) { log_->push_back("closed:" + std::to_string(code)); }});
        *handleOut_ = socket_;
    }

private:
    std::string url_;
    EventLog* log_ = nullptr;
    // Written once, in Start, so the test's copy says nothing about the socket before the first
    // frame.
    WebSocketHandle* handleOut_ = nullptr;
    WebSocketHandle socket_;
};

class NetworkSocketsTest : public ::testing::Test {
protected:
    // The "Game" scene's component opens `url` on its first frame.
    void Play(const std::string& url) {
        // The builder runs later than this call, so it takes its own copy of the address instead
        // of holding the reference.
        h.Register("Game", [this, url](Scene& s) {
            s.CreateObject("user")->AddComponent<SocketUser>(url, &log, &handle);
        });
        // An empty scene, so loading it has no effect on sockets beyond unloading "Game".
        h.Register("Lobby", [](Scene&) {});
        h.Load("Game");
        // This frame runs Start; when Play returns, the socket has been asked for and the handle
        // is filled in.
        h.Step();
    }
    void Leave() {
        h.Scenes().LoadScene("Lobby");
        h.Step();
    }
    NetworkSystem& Net() { return NetworkSystem::Of(h.GetEngine()); }
    double Now() { return h.GetEngine().Clock().RealtimeSinceStartup(); }

    TestHarness h;
    EventLog log;
    WebSocketHandle handle;
};

class FakeSocketsTest : public NetworkSocketsTest {
protected:
    // The factory has to be in place before Play, because the component asks for its socket in the
    // first frame.
    void SetUp() override { Net().UseWebSockets(fakes.Factory()); }
    // The first socket the factory made, so it may be used only after Play.
    FakeWebSocket& Fake() { return fakes[0]; }

    FakeWebSocketFactory fakes;
};

TEST_F(FakeSocketsTest, EventsReachTheOwnerInTheNextNetworkPhase) {
    Play("ws://game.test/room");
    ASSERT_EQ(fakes.Count(), 1u);
    EXPECT_EQ(Fake().Url(), "ws://game.test/room");
    EXPECT_EQ(handle.State(), WebSocketState::Connecting);
    EXPECT_FALSE(handle.SendText("early")) << "nothing is sent before the socket opens";

    Fake().ServerOpens();
    Fake().ServerSends("hello");
    EXPECT_TRUE(log.empty()) << "events wait for the network phase";
    // Both events were waiting, and a single frame hands them over together, in the order they
    // came.
    h.Step();
    EXPECT_EQ(log, (EventLog{"opened", "message:hello"}));
    EXPECT_TRUE(handle.SendText("bet"));
    EXPECT_EQ(Fake().Sent(), std::vector<std::string>{"bet"});

    Fake().ServerCloses(1000);
    h.Step();
    EXPECT_EQ(log.back(), "closed:1000");
    EXPECT_TRUE(fakes.Released(0)) << "a socket that ended is let go after its closed event";
    EXPECT_EQ(Net().WebSocketCount(), 0u);
    EXPECT_EQ(handle.State(), WebSocketState::Closed);
}

TEST_F(FakeSocketsTest, LeavingTheSceneClosesTheSocketAndNoLaterEventReachesTheOwner) {
    Play("ws://game.test/room");
    Fake().ServerOpens();
    h.Step();
    Leave();
    Fake().ServerSends("too late");
    Fake().ServerFails("reset");
    h.Step();

    // Not even a closed event is logged, though the socket did end: the owner is gone, so there is
    // nobody to tell.
    EXPECT_EQ(log, EventLog{"opened"});
    // 1001 is the standard "going away" close code, unlike the 1000 of a normal end.
    EXPECT_EQ(Fake().CloseRequested(), 1001);
    EXPECT_TRUE(fakes.Released(0));
    EXPECT_EQ(Net().WebSocketCount(), 0u);
    // Compare the test above: when the peer ends the connection the handle reports Closed, but
    // once the owner is unloaded the handle is no longer valid at all.
    EXPECT_FALSE(handle.Valid());
    EXPECT_FALSE(handle.SendText("bet"));
    EXPECT_TRUE(Fake().Sent().empty());
}

TEST_F(FakeSocketsTest, APeerThatNeverAnswersTheCloseIsDroppedAfterTheBoundedWait) {
    fakes.peerAnswersClose = false;
    Play("ws://game.test/room");
    Fake().ServerOpens();
    h.Step();
    Leave();
    h.Step();
    double left = Now();
    ASSERT_EQ(Fake().CloseRequested(), 1001);

    ASSERT_TRUE(h.RunUntil([&] { return fakes.Released(0); }, 5));
    // Time moves in frames of 1/60 s, and the start was read one frame after Leave, so the
    // measured wait may be off by a frame. One and a half frames, 0.025 s, are allowed.
    EXPECT_NEAR(Now() - left, NetworkSystem::kLeaveCloseSeconds, 1.5 / 60);
    EXPECT_EQ(log, EventLog{"opened"});
}

TEST_F(FakeSocketsTest, LeavingWhileConnectingGivesTheConnectUp) {
    Play("ws://game.test/room");
    Leave();
    Fake().ServerOpens();
    h.Step();
    EXPECT_TRUE(log.empty());
    // Only that a close was requested matters here, not its code, as the socket never opened.
    EXPECT_TRUE(Fake().CloseRequested());
    EXPECT_TRUE(fakes.Released(0));
}

// Real sockets on the engine's stepped clock: each poll is one frame of 1/60 s.
class LoopbackSocketsTest : public NetworkSocketsTest {
protected:
    // Each poll has to run a frame, since what the real sockets receive reaches the component only
    // through the engine's network phase.
    bool StepUntil(const std::function<bool()>& done) {
        return nettest::PollUntil(done, [&] { h.Step(); });
    }
    bool Has(const std::string& event) { return std::find(log.begin(), log.end(), event) != log.end(); }

    nettest::NetTestServer server;
};

TEST_F(LoopbackSocketsTest, MessagesRoundTripInTheFrameAndTheSocketClosesWhenTheSceneGoes) {
    Play(server.WsUrl("/ws"));
    ASSERT_TRUE(StepUntil([&] { return Has("opened"); }));
    ASSERT_TRUE(handle.SendText("hello"));
    ASSERT_TRUE(StepUntil([&] { return Has("message:hello"); }));

    Leave();
    ASSERT_TRUE(StepUntil([&] { return Net().WebSocketCount() == 0; }));
    EXPECT_EQ(log, (EventLog{"opened", "message:hello"}));
}

TEST_F(LoopbackSocketsTest, LeavingWhileTheHandshakeIsUnansweredCancelsTheConnect) {
    Play(server.WsUrl("/hold"));
    // Waiting for the held request makes sure the handshake is truly under way at the server
    // before the scene goes.
    ASSERT_TRUE(StepUntil([&] { return server.HeldRequests() == 1; }));
    Leave();
    // Checks both ends: the engine no longer counts the socket, and the server saw the connection
    // drop.
    EXPECT_TRUE(StepUntil([&] { return Net().WebSocketCount() == 0 && server.HeldRequestsHungUp() == 1; }));
    EXPECT_TRUE(log.empty());
}

TEST_F(LoopbackSocketsTest, APeerThatNeverAnswersTheCloseIsDroppedAfterTheBoundedWait) {
    Play(server.WsUrl("/ws/silent"));
    ASSERT_TRUE(StepUntil([&] { return Has("opened"); }));
    Leave();
    double left = Now();
    ASSERT_TRUE(StepUntil([&] { return Net().WebSocketCount() == 0; }));
    // One frame more slack than with the fakes: 2.5 frames, about 0.042 s.
    EXPECT_NEAR(Now() - left, NetworkSystem::kLeaveCloseSeconds, 2.5 / 60);
    EXPECT_EQ(log, EventLog{"opened"});
}

}  // namespace
