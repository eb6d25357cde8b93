/*
 * Drives the server's WebSocket port with real loopback connections while the test controls the
 * server side directly through the endpoint. Clients connect, send and receive on the test's
 * thread, and the endpoint counts, pushes to, closes or drops them on its side. Because the two
 * sides run on different threads, a test waits for the open count before it acts on all
 * connections. Accept faults are set before the client connects, since they decide how that
 * connection is treated.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"

using namespace devtest;
using devserver::SocketAcceptFault;
using devserver::SocketEndpoint;

namespace {

// Opens the socket port next to the HTTP port and checks that the two differ. The ASSERTs end
// SetUp early, so a missing endpoint is not dereferenced there.
class SocketEndpointTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        endpoint_ = server_.OpenSocketPort();
        ASSERT_NE(endpoint_, nullptr);
        ASSERT_NE(endpoint_->Port(), 0);
        ASSERT_NE(endpoint_->Port(), server_.Port());
    }

    // Real time, bounded: the handshake's last step runs on the server's thread.
    bool WaitForOpen(size_t count) {
        // Polls up to 2000 times with a pause of 1 ms, so a count that is never reached costs a
        // few seconds at most and then returns false.
        for (int i = 0; i < 2000 && endpoint_->OpenConnections() != count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return endpoint_->OpenConnections() == count;
    }

    // Still used after server_.Stop() in the last test, so the endpoint has to outlive the stop.
    SocketEndpoint* endpoint_ = nullptr;
};

}  // namespace

TEST_F(SocketEndpointTest, RecordsFramesAnswersThroughTheHandlerAndPushesInOrder) {
    endpoint_->SetFrameHandler(SocketEndpoint::Echo());
    LoopbackSocket socket;
    ASSERT_TRUE(socket.Connect(endpoint_->Port())) << socket.Error();
    ASSERT_TRUE(socket.Send(R"({"messsage":"initial_start"})"));
    EXPECT_EQ(socket.Receive(), R"({"messsage":"initial_start"})");
    EXPECT_EQ(endpoint_->ReceivedFrames(), std::vector<std::string>{R"({"messsage":"initial_start"})"});

    // Push goes to connections the server already counts as open, so the count is confirmed first.
    ASSERT_TRUE(WaitForOpen(1));
    endpoint_->Push("one");
    endpoint_->Push("two");
    EXPECT_EQ(socket.Receive(), "one") << socket.Error();
    EXPECT_EQ(socket.Receive(), "two");
    EXPECT_TRUE(server_.WaitIdle(std::chrono::seconds(2)));
}

TEST_F(SocketEndpointTest, CloseSendsTheCodeAndDropCutsTheConnection) {
    LoopbackSocket closed;
    LoopbackSocket dropped;
    ASSERT_TRUE(closed.Connect(endpoint_->Port()));
    // Connect returning true shows the client's side of the handshake; CloseAll needs the server's
    // side to be done as well.
    ASSERT_TRUE(WaitForOpen(1));
    endpoint_->CloseAll(4001);
    EXPECT_EQ(closed.Receive(), std::nullopt);
    EXPECT_EQ(closed.CloseCode(), 4001);

    ASSERT_TRUE(dropped.Connect(endpoint_->Port()));
    ASSERT_TRUE(WaitForOpen(1));
    endpoint_->DropAll();
    EXPECT_EQ(dropped.Receive(), std::nullopt);
    // A cut connection brings no close frame, so there is an error text in place of a code.
    EXPECT_EQ(dropped.CloseCode(), std::nullopt);
    EXPECT_FALSE(dropped.Error().empty());
}

TEST_F(SocketEndpointTest, AcceptFaultsRefuseTheHandshakeOrCloseRightAfterIt) {
    endpoint_->SetAcceptFault({SocketAcceptFault::Kind::Drop, 0});
    LoopbackSocket refused;
    EXPECT_FALSE(refused.Connect(endpoint_->Port()));
    EXPECT_FALSE(refused.Error().empty());

    endpoint_->SetAcceptFault({SocketAcceptFault::Kind::Close, 1011});
    LoopbackSocket closed;
    ASSERT_TRUE(closed.Connect(endpoint_->Port()));
    EXPECT_EQ(closed.Receive(), std::nullopt);
    EXPECT_EQ(closed.CloseCode(), 1011);
    // The refused connection counts as accepted too, hence two.
    EXPECT_EQ(endpoint_->AcceptedConnections(), 2u);
}

TEST_F(SocketEndpointTest, ClientCloseIsAnsweredUnlessThePeerIsSilent) {
    LoopbackSocket answered;
    ASSERT_TRUE(answered.Connect(endpoint_->Port()));
    EXPECT_TRUE(answered.Close(1000, std::chrono::seconds(2))) << answered.Error();

    endpoint_->SetAcceptFault({SocketAcceptFault::Kind::Silent, 0});
    LoopbackSocket ignored;
    ASSERT_TRUE(ignored.Connect(endpoint_->Port()));
    // The silent peer never answers the close, so this call uses up its whole limit; 200 ms keeps
    // the test short.
    EXPECT_FALSE(ignored.Close(1000, std::chrono::milliseconds(200)));
}

TEST_F(SocketEndpointTest, StopIsBoundedWithAClientConnected) {
    LoopbackSocket socket;
    ASSERT_TRUE(socket.Connect(endpoint_->Port()));
    ASSERT_TRUE(WaitForOpen(1));
    // The client is deliberately left open and does not take part in the stop; its next read then
    // has to end without a frame.
    server_.Stop();
    EXPECT_EQ(socket.Receive(), std::nullopt);
    endpoint_->Push("after stop");  // ignored, not a crash
    EXPECT_EQ(endpoint_->OpenConnections(), 0u);
}
