/*
 * Drives one WebSocket client against a loopback server and checks the events it reports and the
 * state it shows. The client queues what happens on the connection, and DispatchEvents hands it to
 * the handlers on the calling thread, so the tests poll with a dispatch in each round, or without
 * one to look at the queue itself. A log turns the events into text, so that a whole sequence can
 * be compared at once. The server acts on the text or the path it is given, such as "ping" or
 * "/ws/silent". Timeouts run on a stepped clock that moves only when a test advances it.
 */
#include "platform/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/FrameClock.h"
#include "platform/net/TlsTrust.h"
#include "tests/nettest/NetTestServer.h"
#include "tests/nettest/PollUntil.h"
#include "tests/nettest/TlsFront.h"

using namespace platform;
using nettest::ClosedPort;
using nettest::PollUntil;

namespace {

// Every event a client dispatched, as text, in order: "opened", "message:<text>", "error", "closed:<code>".
struct EventLog {
    std::vector<std::string> events;
    // Error texts are kept apart, and the sequence holds just "error", so sequences can be
    // compared exactly without depending on the wording.
    std::vector<std::string> errors;
    std::thread::id lastThread;

    // The handlers hold a pointer to this log, so it must stay in place for as long as they may be
    // dispatched.
    WebSocketHandlers Handlers() {
        return {[this] { Add("opened"); },
                [this](const std::vector<std::uint8_t>& bytes) {
                    Add("message:" + std::string(bytes.begin(), bytes.end()));
                },
                [this](const std::string& error) {
                    errors.push_back(error);
                    Add("error");
                },
                [this](int code) { Add("closed:" + std::to_string(code)); }};
    }
    void Add(std::string event) {
        lastThread = std::this_thread::get_id();
        events.push_back(std::move(event));
    }
    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

class WebSocketClientTest : public ::testing::Test {
protected:
    void SetUp() override { client.SetHandlers(log.Handlers()); }

    // Dispatches on every poll until the event is in the log. Events that arrive before it are
    // logged too, so tests can compare the full sequence afterwards.
    bool DispatchUntil(const std::string& event) {
        return PollUntil([&] { return log.Has(event); }, [&] { client.DispatchEvents(); });
    }

    void Open(std::string_view target = "/ws") {
        client.Connect(server.WsUrl(target));
        // This cannot race with a fast handshake: the state changes only when the opened event is
        // dispatched, and nothing has been dispatched yet.
        EXPECT_EQ(client.State(), WebSocketState::Connecting);
        ASSERT_TRUE(DispatchUntil("opened"));
        EXPECT_EQ(client.State(), WebSocketState::Open);
    }

    nettest::NetTestServer server;
    // Real time does not move this clock, so a close timeout can be tested without waiting for it.
    FrameClock clock{FrameClock::Mode::Stepped};
    WebSocketClient client{clock};
    EventLog log;
};

TEST_F(WebSocketClientTest, MessagesArriveWholeAndInOrder) {
    Open();
    // The server answers "fragmented" with "abcd" sent in pieces, which must come out as one
    // message between its neighbours.
    for (const char* text : {"one", "two", "fragmented", "three"}) EXPECT_TRUE(client.SendText(text));
    ASSERT_TRUE(DispatchUntil("message:three"));
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "message:one", "message:two", "message:abcd",
                                                    "message:three"}));
}

TEST_F(WebSocketClientTest, EventsAreHandedOverOnlyByDispatchOnTheCallingThread) {
    client.Connect(server.WsUrl("/ws"));
    // The empty step dispatches nothing, so the event stays in the queue where the test can count
    // it.
    ASSERT_TRUE(PollUntil([&] { return client.QueuedEventCount() == 1; }, [] {}));
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(client.State(), WebSocketState::Connecting) << "the state follows what was dispatched";
    client.DispatchEvents();
    EXPECT_EQ(log.events, std::vector<std::string>{"opened"});

    ASSERT_TRUE(client.SendText("hello"));
    ASSERT_TRUE(PollUntil([&] { return client.QueuedEventCount() == 1; }, [] {}));
    EXPECT_EQ(log.events.size(), 1u);
    client.DispatchEvents();
    EXPECT_EQ(log.events.back(), "message:hello");
    EXPECT_EQ(log.lastThread, std::this_thread::get_id());
}

TEST_F(WebSocketClientTest, ServerCloseCodeIsSeen) {
    Open();
    // The server takes the code from the text and closes with it, so the client sees a close it
    // did not ask for.
    ASSERT_TRUE(client.SendText("close 4001"));
    ASSERT_TRUE(DispatchUntil("closed:4001"));
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "closed:4001"}));
    EXPECT_EQ(client.State(), WebSocketState::Closed);
    EXPECT_FALSE(client.SendText("late")) << "sending needs an open connection";
}

TEST_F(WebSocketClientTest, CloseIsAnsweredByThePeer) {
    EXPECT_FALSE(client.SendText("early"));
    Open();
    client.Close(1000);
    EXPECT_EQ(client.State(), WebSocketState::Closing);
    EXPECT_FALSE(client.SendText("late"));
    ASSERT_TRUE(DispatchUntil("closed:1000"));
    EXPECT_EQ(client.State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, CloseEndsOnTheClockWhenThePeerNeverAnswers) {
    Open("/ws/silent");
    client.Close(1000);
    // Twenty dispatches with the clock standing still: the wait is measured in clock time, not in
    // calls.
    for (int frame = 0; frame < 20; ++frame) client.DispatchEvents();
    EXPECT_EQ(client.State(), WebSocketState::Closing);
    // Stops 0.01 s short of the limit, where the client must still be waiting; the next 0.01 s
    // reaches it.
    clock.Advance(WebSocketClient::kCloseTimeoutSeconds - 0.01);
    client.DispatchEvents();
    EXPECT_EQ(client.State(), WebSocketState::Closing);
    clock.Advance(0.01);
    client.DispatchEvents();
    EXPECT_EQ(client.State(), WebSocketState::Closed);
    // The client asked for 1000 but reports 1006, the standard code for a connection that ended
    // without a close frame from the peer.
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "closed:1006"}));
}

TEST_F(WebSocketClientTest, MessageOverOneMebibyteEndsTheConnectionWithAnError) {
    Open();
    // "big N" makes the server send a message of N bytes. Exactly the limit must still arrive
    // whole; one byte more ends the connection with 1009, the standard code for a message that is
    // too big.
    std::string limit = std::to_string(WebSocketClient::kMaxMessageBytes);
    ASSERT_TRUE(client.SendText("big " + limit));
    ASSERT_TRUE(PollUntil([&] { return log.events.size() == 2; }, [&] { client.DispatchEvents(); }));
    EXPECT_EQ(log.events[1].size(), std::string("message:").size() + WebSocketClient::kMaxMessageBytes);

    ASSERT_TRUE(client.SendText("big " + std::to_string(WebSocketClient::kMaxMessageBytes + 1)));
    ASSERT_TRUE(DispatchUntil("closed:1009"));
    // Opened, the message at the limit, error and closed: the oversized message itself is never
    // handed over.
    EXPECT_EQ(log.events.size(), 4u);
    EXPECT_EQ(log.events[2], "error");
}

TEST_F(WebSocketClientTest, AnInvalidFrameFromAPeerThatGoesQuietEndsWithErrorAndClosed) {
    Open("/ws/invalid");
    ASSERT_TRUE(DispatchUntil("closed:1006"));
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "error", "closed:1006"}));
    EXPECT_EQ(client.State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, PingsAreAnswered) {
    Open();
    ASSERT_TRUE(client.SendText("ping"));
    EXPECT_TRUE(PollUntil([&] { return server.PongsReceived() == 1; }, [&] { client.DispatchEvents(); }));
}

TEST(WebSocketClient, FailedConnectGivesAnErrorThenClosed1006) {
    nettest::NetTestServer server;
    // A port where nobody listens, a certificate that is not trusted, a scheme that is not
    // WebSocket, and a line break in the target. However early the attempt fails, it is reported
    // in the same way, through dispatched events.
    for (const std::string& url :
         {"ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/ws", server.WssUrl("/ws"),
          std::string("http://127.0.0.1/ws"), std::string("ws://127.0.0.1:1/ws\r\nX: y")}) {
        FrameClock clock(FrameClock::Mode::Stepped);
        WebSocketClient client(clock);
        EventLog log;
        client.SetHandlers(log.Handlers());
        client.Connect(url);
        ASSERT_TRUE(PollUntil([&] { return log.Has("closed:1006"); }, [&] { client.DispatchEvents(); }))
            << url;
        EXPECT_EQ(log.events, (std::vector<std::string>{"error", "closed:1006"})) << url;
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_FALSE(log.errors[0].empty());
        EXPECT_EQ(client.State(), WebSocketState::Closed);
    }
}

TEST(WebSocketClient, UntrustedServerCertificateIsRefused) {
    nettest::NetTestServer server;
    FrameClock clock(FrameClock::Mode::Stepped);
    WebSocketClient client(clock);
    EventLog log;
    client.SetHandlers(log.Handlers());
    client.Connect(server.WssUrl("/ws"));
    ASSERT_TRUE(PollUntil([&] { return log.Has("closed:1006"); }, [&] { client.DispatchEvents(); }));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("certificate"), std::string::npos) << log.errors[0];
}

TEST(WebSocketClient, WssOpensOnlyWithTheServersCertificateTrusted) {
    nettest::NetTestServer server;
    nettest::TlsFront front(server.Port());
    // A second front with its own certificate. Trusting that one while connecting to the first
    // shows that having some trusted certificate is not enough; it must be the server's.
    nettest::TlsFront stranger(server.Port());
    for (const auto& [trusted, through] :
         {std::pair{front.CertificateFile(), true}, std::pair{stranger.CertificateFile(), false}}) {
        // Set before the client is made, so that its connect already uses this choice.
        TlsTrust::UseFile(trusted.string());
        FrameClock clock(FrameClock::Mode::Stepped);
        WebSocketClient client(clock);
        EventLog log;
        client.SetHandlers(log.Handlers());
        client.Connect(front.WssUrl("/ws"));
        if (through) {
            ASSERT_TRUE(PollUntil([&] { return log.Has("opened"); }, [&] { client.DispatchEvents(); }));
            ASSERT_TRUE(client.SendText("over tls"));
            EXPECT_TRUE(
                PollUntil([&] { return log.Has("message:over tls"); }, [&] { client.DispatchEvents(); }));
        } else {
            ASSERT_TRUE(PollUntil([&] { return log.Has("closed:1006"); }, [&] { client.DispatchEvents(); }));
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_NE(log.errors[0].find("certificate"), std::string::npos) << log.errors[0];
        }
    }
    // The setting is static and outlasts the clients, so it is replaced here to keep the
    // stranger's file from affecting later tests in the process.
    TlsTrust::UseFile({});
}

TEST(WebSocketClient, DestroyingTheClientInAnyStateIsClean) {
    nettest::NetTestServer server;
    FrameClock clock(FrameClock::Mode::Stepped);
    // A handshake the server never answers, an open connection, and one closing against a silent peer.
    {
        WebSocketClient client(clock);
        client.Connect(server.WsUrl("/hold"));
        ASSERT_TRUE(PollUntil([&] { return server.HeldRequests() == 1; }, [] {}));
    }
    // Checked after the block, so it is the client's destruction that made the connection drop.
    EXPECT_TRUE(PollUntil([&] { return server.HeldRequestsHungUp() == 1; }, [] {}));
    for (const char* target : {"/ws", "/ws/silent"}) {
        WebSocketClient client(clock);
        // Declared after the client, so it is destroyed first; the client's destructor must
        // therefore not call the handlers.
        EventLog log;
        client.SetHandlers(log.Handlers());
        client.Connect(server.WsUrl(target));
        ASSERT_TRUE(PollUntil([&] { return log.Has("opened"); }, [&] { client.DispatchEvents(); }));
        if (std::string_view(target) == "/ws/silent") client.Close(1000);
    }
}

TEST(WebSocketClient, HandlersRemovedBeforeDispatchAreNotCalled) {
    nettest::NetTestServer server;
    FrameClock clock(FrameClock::Mode::Stepped);
    WebSocketClient client(clock);
    EventLog log;
    client.SetHandlers(log.Handlers());
    client.Connect("ws://127.0.0.1:" + std::to_string(ClosedPort()));
    // A failed connect queues two events, error and closed, and both are left waiting here.
    ASSERT_TRUE(PollUntil([&] { return client.QueuedEventCount() == 2; }, [] {}));
    client.ClearHandlers();
    client.DispatchEvents();
    EXPECT_TRUE(log.events.empty());
    // Dispatch moves the state on even when there is no handler to call.
    EXPECT_EQ(client.State(), WebSocketState::Closed);
}

}  // namespace
