/*
 * Checks the faults that can be set on a route, the holding of delayed answers and what the
 * request log keeps. A fault belongs to a path and has a number of uses, after which the route
 * answers normally again. Delays run on the fixture's stepped clock, while the tests wait for the
 * server's threads in bounded real time. A login whose answer is held runs on a second thread, so
 * the test can step the clock or stop the server meanwhile.
 */
#include <gtest/gtest.h>

#include <future>

#include "DevServerFixture.h"
#include "platform/core/Log.h"

using namespace devtest;
using devserver::RouteFault;
namespace paths = devserver::paths;

namespace {

class FaultsAndLogTest : public DevServerFixture {
protected:
    // The call blocks until it is answered, hence the extra thread. The future of std::async waits
    // for the call when it is destroyed, so a test has to release a held answer or stop the server
    // before it leaves.
    std::future<LoopbackReply> LoginLater() {
        return std::async(std::launch::async, [this] { return LoginAs("demo", "demo123"); });
    }

    // Real time, bounded: the server's I/O thread needs a moment to take the request.
    bool WaitForHeld(int count) {
        // At most 2000 sleeps of at least 1 ms, so about two seconds or more before giving up. The
        // count is compared again after the loop to tell success from a timeout.
        for (int i = 0; i < 2000 && server_.HeldAnswers() != count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server_.HeldAnswers() == count;
    }
};

}  // namespace

TEST_F(FaultsAndLogTest, CountedFaultsAnswerInsteadOfTheRouteAndThenGo) {
    struct Case {
        const char* name;
        RouteFault fault;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"status 500", RouteFault::Status(500, R"({"success":false,"message":"boom"})", 1), 500,
         R"({"success":false,"message":"boom"})"},
        {"OnHold", RouteFault::OnHold(2), 200, R"({"success":"OnHold"})"},
        {"refusal", RouteFault::Refuse("maintanance", 1), 200,
         R"({"success":false,"message":"maintanance"})"},
    };
    for (const auto& c : cases) {
        server_.Faults().Set(paths::kLogin, c.fault);
        // Runs through exactly the uses the fault was given, two for OnHold and one for the
        // others, so the login after the loop must reach the real route.
        for (int use = 0; use < c.fault.times; ++use) {
            auto reply = LoginAs("demo", "demo123");
            EXPECT_EQ(reply.status, c.status) << c.name;
            EXPECT_EQ(reply.body, c.body) << c.name;
        }
        EXPECT_EQ(server_.Faults().UsesLeft(paths::kLogin), 0) << c.name;
        EXPECT_EQ(Json(LoginAs("demo", "demo123"))["success"], true) << c.name;
    }
}

TEST_F(FaultsAndLogTest, DamagedAnswersFailOnTheClientSide) {
    // The transfer itself succeeds with status 200. Only parsing fails, and Json() reports that as
    // a discarded value instead of throwing.
    RouteFault malformed;
    malformed.malformedBody = true;
    malformed.times = 1;
    server_.Faults().Set(paths::kLogin, malformed);
    auto reply = LoginAs("demo", "demo123");
    EXPECT_TRUE(reply.completed);
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(Json(reply).is_discarded()) << reply.body;

    // Here the transfer breaks off, so the client reports an error and no completed reply.
    RouteFault truncated;
    truncated.truncatedBody = true;
    truncated.times = 1;
    server_.Faults().Set(paths::kLogin, truncated);
    reply = LoginAs("demo", "demo123");
    EXPECT_FALSE(reply.completed);
    EXPECT_FALSE(reply.error.empty());

    server_.Faults().Set(paths::kLogin, RouteFault::Drop(1));
    reply = LoginAs("demo", "demo123");
    EXPECT_FALSE(reply.completed);
    // No status arrived before the connection ended, so it stays 0.
    EXPECT_EQ(reply.status, 0);
    EXPECT_TRUE(server_.WaitIdle(std::chrono::seconds(2)));
}

TEST_F(FaultsAndLogTest, DelayedAnswerWaitsForTheInjectedClockNotForRealTime) {
    server_.Faults().Set(paths::kLogin, RouteFault::Delay(5000, 1));
    auto reply = LoginLater();
    ASSERT_TRUE(WaitForHeld(1));
    // A held answer is deliberate: the server counts as idle so a harness may step the clock.
    EXPECT_TRUE(server_.Idle());

    // Leaves 100 ms of the 5000 to go, so the answer must still be held. The step of 0.1 s below
    // then reaches the full delay.
    clock_.Advance(4.9);
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    clock_.Advance(0.1);
    ASSERT_EQ(reply.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_EQ(Json(reply.get())["success"], true);
    EXPECT_EQ(server_.HeldAnswers(), 0);
    EXPECT_TRUE(server_.WaitIdle(std::chrono::seconds(2)));
}

TEST_F(FaultsAndLogTest, StopIsBoundedWithAnAnswerStillHeld) {
    // This test never steps the clock, so the 60 s cannot pass and only Stop() can end the wait.
    server_.Faults().Set(paths::kLogin, RouteFault::Delay(60'000));
    auto reply = LoginLater();
    ASSERT_TRUE(WaitForHeld(1));
    server_.Stop();
    ASSERT_EQ(reply.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_FALSE(reply.get().completed);
    EXPECT_FALSE(server_.Running());
}

TEST_F(FaultsAndLogTest, LogKeepsFormFieldsInOrderDecodedWithTheHeaderAndTheTime) {
    // Created before the login, so that the checks at the end also cover the request that carried
    // the password.
    platform::LogCapture capture;
    std::string key = Login();
    clock_.Advance(1.5);
    // The note holds characters that form encoding has to escape, so finding it unchanged in the
    // log shows that the log stores decoded values.
    PostKeyed(paths::kTakeStart, {{"game_code", "G-19"}, {"action", "gameload"}, {"note", "a&b=c d%"}}, key);
    Client().Get("/config.xml?12.5");

    auto entries = server_.Requests().Entries();
    ASSERT_EQ(entries.size(), 3u);
    const auto& login = entries[0];
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.path, paths::kLogin);
    EXPECT_FALSE(login.authHeader.has_value());
    // The password is logged as its fingerprint, and the other fields are logged as they were
    // sent.
    EXPECT_EQ(login.form, LoginForm("demo", devserver::RequestLog::Fingerprint("demo123")));
    EXPECT_EQ(login.timeMillis, kStartMillis);

    const auto& entry = entries[1];
    // The fingerprint is taken over the whole header value, "Bearer " included.
    EXPECT_EQ(entry.authHeader, devserver::RequestLog::Fingerprint("Bearer " + key));
    EXPECT_EQ(entry.form,
              (devserver::FormFields{{"game_code", "G-19"}, {"action", "gameload"}, {"note", "a&b=c d%"}}));
    EXPECT_EQ(entry.timeMillis, kStartMillis + 1500);

    EXPECT_EQ(entries[2].method, "GET");
    // The query is kept apart from the path, which is why ForPath finds this request under the
    // plain path.
    EXPECT_EQ(entries[2].query, "12.5");
    EXPECT_EQ(server_.Requests().ForPath(paths::kConfig).size(), 1u);

    // The request log is for assertions only; the debug log names no key and no password.
    EXPECT_TRUE(capture.Contains("POST /take/start -> 200"));
    EXPECT_FALSE(capture.Contains(key));
    EXPECT_FALSE(capture.Contains("demo123"));
}
