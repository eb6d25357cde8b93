/*
 * Pins down the behaviour of the network fakes that other tests can build on. In both, the test
 * plays the server and queues what happens, and the code under test hears of it only when it polls
 * or dispatches. The checks on either side of those calls show that nothing is delivered early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/FakeWebSocket.h"

using namespace platform;

namespace {

TEST(FakeHttpClient, AnswersReachOwnersAtPollAndDeadHandlesReadAsCancelled) {
    FakeHttpClient http;
    std::optional<HttpResult> answered;
    HttpRequestHandle first = http.Send({HttpMethod::PostForm, "http://server/login", {{"user", "a"}}, {}, 5},
                                        [&](const HttpResult& result) { answered = result; });
    auto second =
        std::make_unique<HttpRequestHandle>(http.Send({HttpMethod::Get, "http://server/config", {}, {}, 5}));
    ASSERT_EQ(http.RequestCount(), 2u);
    EXPECT_EQ(http.Request(0).form[0].value, "a");

    // Respond only queues the answer; the callback runs inside Poll.
    http.Respond(0, 500, "{}");
    EXPECT_FALSE(answered);
    http.Poll();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answered->completed);
    // A 500 counts as completed, since an answer did arrive, but not as a success.
    EXPECT_FALSE(answered->Succeeded());
    EXPECT_EQ(answered->body, "{}");

    // Destroying the handle of an unanswered request cancels it.
    second.reset();
    EXPECT_TRUE(http.IsCancelled(1));
    EXPECT_FALSE(http.IsPending(1));
}

TEST(FakeWebSocket, PlaysTheServerThroughTheSameQueue) {
    FakeWebSocket socket;
    std::vector<std::string> seen;
    socket.SetHandlers({[&] { seen.push_back("opened"); },
                        [&](const std::vector<std::uint8_t>& b) { seen.emplace_back(b.begin(), b.end()); },
                        [&](const std::string& e) { seen.push_back("error " + e); },
                        [&](int code) { seen.push_back("closed " + std::to_string(code)); }});
    socket.Connect("ws://server:3005");
    // Connect alone does not open the socket, so this text is refused and is missing from Sent()
    // below.
    EXPECT_FALSE(socket.SendText("too early"));
    socket.ServerOpens();
    socket.ServerSends("hello");
    EXPECT_TRUE(seen.empty());
    socket.DispatchEvents();
    EXPECT_TRUE(socket.SendText("bet"));
    // A failure yields two events, the error and then a close with 1006, the WebSocket code for a
    // connection that ended without a close frame.
    socket.ServerFails("lost");
    socket.DispatchEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "hello", "error lost", "closed 1006"}));
    EXPECT_EQ(socket.Sent(), std::vector<std::string>{"bet"});
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
}

}  // namespace
