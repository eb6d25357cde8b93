/*
 * Checks the queue that carries socket events from the threads that push them to the thread that
 * dispatches them. Pushing only stores an event; Dispatch then calls the handlers in arrival order
 * and moves the state along. Closed is final, and handlers may be removed or left null without
 * holding up the state.
 */
#include "platform/net/WebSocketEventQueue.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

TEST(WebSocketEventQueue, DispatchFollowsArrivalOrderAndStopsAtClosed) {
    WebSocketEventQueue queue;
    queue.SetState(WebSocketState::Connecting);
    std::vector<std::string> seen;
    queue.SetHandlers(
        {[&] { seen.push_back("opened"); },
         [&](const std::vector<std::uint8_t>& b) { seen.push_back(std::string(b.begin(), b.end())); },
         [&](const std::string& e) { seen.push_back("error " + e); },
         [&](int code) { seen.push_back("closed " + std::to_string(code)); }});
    queue.Push(WebSocketEvent::Opened());
    queue.Push(WebSocketEvent::Message({'a'}));
    queue.Push(WebSocketEvent::Error("lost"));
    queue.Push(WebSocketEvent::Closed(1006));
    // These two come after the first closed event, so they are dropped, and the code seen stays
    // 1006.
    queue.Push(WebSocketEvent::Message({'b'}));
    queue.Push(WebSocketEvent::Closed(1000));
    EXPECT_TRUE(seen.empty());
    queue.Dispatch();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "a", "error lost", "closed 1006"}));
    EXPECT_EQ(queue.State(), WebSocketState::Closed);
    queue.Push(WebSocketEvent::Message({'c'}));
    queue.Dispatch();
    EXPECT_EQ(seen.size(), 4u);
}

TEST(WebSocketEventQueue, HandlerRemovedByAnEarlierHandlerIsNotCalled) {
    WebSocketEventQueue queue;
    queue.SetState(WebSocketState::Open);
    bool closedCalled = false;
    // What a game does on an error: unsubscribe everything, then close.
    queue.SetHandlers({nullptr, nullptr, [&](const std::string&) { queue.ClearHandlers(); },
                       [&](int) { closedCalled = true; }});
    // Both events are queued before the dispatch, so the error handler removes the closed handler
    // in the middle of one Dispatch call. Handlers must therefore be looked up for each event, not
    // once per call.
    queue.Push(WebSocketEvent::Error("lost"));
    queue.Push(WebSocketEvent::Closed(1006));
    queue.Dispatch();
    EXPECT_FALSE(closedCalled);
    EXPECT_EQ(queue.State(), WebSocketState::Closed);
}

TEST(WebSocketEventQueue, OpenedIsDroppedWhenTheOwnerClosedWhileConnecting) {
    WebSocketEventQueue queue;
    // Closing stands for an owner that gave up before the handshake finished; a late opened event
    // must not bring the socket back to Open.
    queue.SetState(WebSocketState::Closing);
    bool opened = false;
    queue.SetHandlers({[&] { opened = true; }, nullptr, nullptr, nullptr});
    queue.Push(WebSocketEvent::Opened());
    queue.Dispatch();
    EXPECT_FALSE(opened);
    EXPECT_EQ(queue.State(), WebSocketState::Closing);
}

// Pushes race with dispatches: every event arrives once, each thread's in its own order, and whatever a
// finished push queued is handed over by the very next dispatch.
TEST(WebSocketEventQueue, EventsPushedFromOtherThreadsAreEachDeliveredOnceInOrder) {
    constexpr int kThreads = 4, kEach = 5000;
    WebSocketEventQueue queue;
    queue.SetState(WebSocketState::Open);
    // Plain variables are enough, since handlers run only on the thread that dispatches, never on
    // the pushers.
    std::vector<int> next(kThreads, 0);
    // Of 20000 messages, the first 10000 are dispatched while the pushers may still be running, so
    // both sides overlap.
    int delivered = 0;
    bool ordered = true;
    queue.SetHandlers({nullptr,
                       [&](const std::vector<std::uint8_t>& b) {
                           // Byte 0 is the thread, bytes 1 and 2 the number, low byte first: 4999
                           // is sent as 135 and 19, and 135 + 19 * 256 gives 4999 again.
                           int thread = b[0], seq = b[1] | b[2] << 8;
                           ordered = ordered && seq == next[thread];
                           next[thread] = seq + 1;
                           ++delivered;
                       },
                       nullptr, nullptr});
    std::vector<std::thread> pushers;
    for (int t = 0; t < kThreads; ++t)
        pushers.emplace_back([&queue, t] {
            for (int seq = 0; seq < kEach; ++seq)
                queue.Push(
                    WebSocketEvent::Message({static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(seq),
                                             static_cast<std::uint8_t>(seq >> 8)}));
        });
    while (delivered < kThreads * kEach / 2) queue.Dispatch();
    for (std::thread& pusher : pushers) pusher.join();
    queue.Dispatch();
    EXPECT_EQ(delivered, kThreads * kEach);
    EXPECT_TRUE(ordered);
    EXPECT_EQ(queue.Size(), 0u);
}

}  // namespace
