// The request routine against the local game server: retries, per-try logs, the auth header and owners
// that die mid-request.
#include <gtest/gtest.h>

#include <functional>

#include "E2EHarness.h"
#include "RetryingRequest.h"
#include "devserver/ServerPaths.h"
#include "gameData.h"
#include "platform/core/Scene.h"

namespace {

using devserver::RouteFault;
namespace paths = devserver::paths;

// Runs the request routine on a bare component in a one-object scene, so that the routine has an
// owner which can be destroyed under it. A test sets a fault on a server route, builds a call with
// the fixture's helper, starts the routine and steps the clock until a callback has stored its
// text in one of two lists. It then compares the client's log with the server's record of
// arrivals. Faults must be set before the frames that send the request.
class Owner : public platform::Component {};

class RetryingRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Started());
        gameData::ResetToDefaults();
        gameData::roomAuth = h.Server().Settings().roomAuth;
        h.Register("S", [](platform::Scene& s) { s.CreateObject("owner")->AddComponent<Owner>(); });
        h.Load("S");
        owner = h.FindComponent<Owner>("owner");
    }

    // Builds a call whose callbacks only record their text, so a test can tell which step ran and
    // how often. The download of the configuration is a GET and the other kinds post a form; a
    // test may replace the method or address before starting the routine.
    RequestCall Call(RequestKind kind, std::string_view path) {
        RequestCall call;
        call.kind = kind;
        call.url = h.Server().Url(path);
        call.method = kind == RequestKind::ConfigurationDownload ? platform::HttpMethod::Get
                                                                 : platform::HttpMethod::PostForm;
        call.onSuccess = [this](const std::string& body) { successes.push_back(body); };
        call.onError = [this](const std::string& error) { errors.push_back(error); };
        return call;
    }

    // Selects by the start of the text alone, whatever the level, which is why it also finds the
    // configuration download's info lines.
    std::vector<std::string> WarningsStarting(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& line : h.Log().Lines())
            if (line.text.rfind(prefix, 0) == 0) out.push_back(line.text);
        return out;
    }

    e2e::E2EHarness h;
    Owner* owner = nullptr;
    std::vector<std::string> successes, errors;
};

TEST_F(RetryingRequestTest, Status500WithBodyFailsEveryTryThenCallsTheErrorStepOnly) {
    h.Server().Faults().Set(paths::kTakeStart,
                            RouteFault::Status(500, R"({"success":false,"message":"down"})"));
    owner->StartRoutine(RetryingRequest(Call(RequestKind::TakeGameEntry, paths::kTakeStart)));
    ASSERT_TRUE(h.RunUntil([&] { return !errors.empty(); }, 10));
    EXPECT_TRUE(successes.empty());
    // The number left is logged after the try has failed, so three tries count down 2, 1, 0.
    EXPECT_EQ(WarningsStarting("Request failed."),
              (std::vector<std::string>{"Request failed. Retries left: 2", "Request failed. Retries left: 1",
                                        "Request failed. Retries left: 0"}));
    EXPECT_EQ(WarningsStarting("Response: ").size(), 3u);
    EXPECT_EQ(WarningsStarting("Response: ")[0], R"(Response: {"success":false,"message":"down"})");
    EXPECT_EQ(h.Server().Requests().ForPath(paths::kTakeStart).size(), 3u);
}

TEST_F(RetryingRequestTest, FailedTriesLogTheBodyRedactedAndCutShort) {
    // The key sits near the front and the filler behind it. Cutting the line short would therefore
    // leave the key in place, and only redaction can keep it out of the log.
    const std::string body =
        R"({"success":false,"data":{"entry_key":"S3SS10N-K3Y"},"trace":")" + std::string(20000, 'x') + "\"}";
    h.Server().Faults().Set(paths::kTakeStart, RouteFault::Status(503, body));
    owner->StartRoutine(RetryingRequest(Call(RequestKind::TakeGameEntry, paths::kTakeStart)));
    ASSERT_TRUE(h.RunUntil([&] { return !errors.empty(); }, 10));
    ASSERT_EQ(WarningsStarting("Response: ").size(), 3u);
    for (const auto& line : WarningsStarting("Response: ")) EXPECT_LT(line.size(), 400u);
    EXPECT_FALSE(h.Log().Contains("S3SS10N-K3Y"));
}

TEST_F(RetryingRequestTest, SuccessOnTheSecondTryLogsOneFailure) {
    h.Server().Faults().Set(paths::kConfig, RouteFault::Status(503, "busy", 1));
    // The kind decides the number of tries and the log lines, while the address and method are
    // free. The configuration route is used here because it answers a plain GET successfully once
    // the single fault is spent.
    auto call = Call(RequestKind::SmartGameEntry, paths::kConfig);
    call.method = platform::HttpMethod::Get;
    owner->StartRoutine(RetryingRequest(call));
    ASSERT_TRUE(h.RunUntil([&] { return !successes.empty(); }, 5));
    EXPECT_EQ(WarningsStarting("Request failed."),
              std::vector<std::string>{"Request failed. Retries left: 2"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(RetryingRequestTest, ConfigurationDownloadLogsItsOwnLinesAtInfo) {
    h.Server().Faults().Set(paths::kConfig, RouteFault::Status(500, "no"));
    owner->StartRoutine(RetryingRequest(Call(RequestKind::ConfigurationDownload, paths::kConfig)));
    ASSERT_TRUE(h.RunUntil([&] { return !errors.empty(); }, 10));
    std::vector<std::string> expected;
    // This kind has five tries where the others above have three, so the count runs from 4 to 0.
    for (int left : {4, 3, 2, 1, 0})
        expected.push_back("XML download failed. Retries left: " + std::to_string(left));
    EXPECT_EQ(WarningsStarting("XML download failed."), expected);
    for (auto& line : h.Log().Lines()) {
        if (line.text.rfind("XML download failed.", 0) == 0) {
            EXPECT_EQ(line.level, platform::LogLevel::Info);
        }
    }
    // The general error and response lines must be absent, as this kind writes only its own.
    EXPECT_TRUE(WarningsStarting("Error: ").empty());
    EXPECT_TRUE(WarningsStarting("Response: ").empty());
}

TEST_F(RetryingRequestTest, AuthHeaderOnlyOnKindsAfterLogin) {
    // Set before all three calls, so a missing header is due to the kind of request and not to a
    // missing key.
    gameData::gameKey = "key-1";
    owner->StartRoutine(RetryingRequest(Call(RequestKind::ConfigurationDownload, paths::kConfig)));
    owner->StartRoutine(RetryingRequest(Call(RequestKind::Login, paths::kLogin)));
    owner->StartRoutine(RetryingRequest(Call(RequestKind::PlayerDetails, paths::kPlayerDetails)));
    // Success or failure does not matter here, only that the three calls have ended. If one never
    // reached the server, at(0) below throws and the test fails.
    h.RunUntil([&] { return successes.size() + errors.size() >= 3; }, 10);
    EXPECT_FALSE(h.Server().Requests().ForPath(paths::kConfig).at(0).authHeader.has_value());
    EXPECT_FALSE(h.Server().Requests().ForPath(paths::kLogin).at(0).authHeader.has_value());
    EXPECT_EQ(h.Server().Requests().ForPath(paths::kPlayerDetails).at(0).authHeader,
              devserver::RequestLog::Fingerprint("Bearer key-1"));
}

TEST_F(RetryingRequestTest, TimeOutIsCountedOnTheSteppedClock) {
    // A minute is far longer than a single try waits, so each try ends by its time-out and not by
    // an answer.
    h.Server().Faults().Set(paths::kTakeStart, RouteFault::Delay(60'000));
    owner->StartRoutine(RetryingRequest(Call(RequestKind::TakeGameEntry, paths::kTakeStart)));
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(h.RunUntil([&] { return !errors.empty(); }, 20));
    // About 17 s pass on the stepped clock in less than 10 s of real time, which would be
    // impossible if the time-outs were counted in real time.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_NEAR(h.GetEngine().Clock().Time(), 17.0, 0.1);  // three 5 s time-outs and two 1 s waits
}

TEST_F(RetryingRequestTest, OwnerDestroyedMidWaitCallsNeitherStep) {
    h.Server().Faults().Set(paths::kTakeStart, RouteFault::Status(500, "{}"));
    owner->StartRoutine(RetryingRequest(Call(RequestKind::TakeGameEntry, paths::kTakeStart)));
    h.RunFor(0.5);  // in the 1 s wait after the first failure
    owner->GetObject().Destroy();
    // Long enough for the remaining waits and tries, so a count still at 1 shows that the routine
    // ended with its owner.
    h.RunFor(10);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(h.Server().Requests().ForPath(paths::kTakeStart).size(), 1u);
}

}  // namespace

// A spin is charged as it arrives: it is tried again only when it surely never reached the server.
TEST_F(RetryingRequestTest, ASpinBetIsRepeatedOnlyWhenItCouldNotBeSent) {
    struct Case {
        const char* what;
        // A function, so that each fault is set only when its case begins, after the clearing at
        // the top of the loop.
        std::function<void()> fault;
        std::string url;
        size_t arrived;  // posts the server saw
        int tries;       // failed tries logged
    };
    devserver::DevServer closed;  // a port that refuses connections: bound once, then closed
    ASSERT_TRUE(closed.Start());
    const std::string refusing = closed.Url(paths::kSmartBet);
    closed.Stop();
    // Both faults are set for three requests, enough to cover repeats: a bet sent again would fail
    // again and raise the counts above 1. The refused connection is the opposite case, with three
    // failed tries and nothing arriving.
    const std::vector<Case> cases{
        {"a 500", [&] { h.Server().Faults().Set(paths::kSmartBet, RouteFault::Status(500, "", 3)); },
         h.Server().Url(paths::kSmartBet), 1, 1},
        {"a time-out", [&] { h.Server().Faults().Set(paths::kSmartBet, RouteFault::Delay(6000, 3)); },
         h.Server().Url(paths::kSmartBet), 1, 1},
        {"a refused connection", [] {}, refusing, 0, 3},
    };
    for (const Case& c : cases) {
        // A case that stops after one try leaves two uses of its fault behind, which would spoil
        // the next case. The request record and log are emptied because the counts below are per
        // case, and the errors because they end the wait.
        h.Server().Faults().ClearAll();
        h.Server().Requests().Clear();
        h.Log().Clear();
        errors.clear();
        c.fault();
        RequestCall call = Call(RequestKind::SpinGameBet, paths::kSmartBet);
        call.url = c.url;
        owner->StartRoutine(RetryingRequest(std::move(call)));
        // The error step runs after the last try, so the counts read below are final.
        ASSERT_TRUE(h.RunUntil([&] { return !errors.empty(); }, 20)) << c.what;
        EXPECT_EQ(h.Server().Requests().ForPath(paths::kSmartBet).size(), c.arrived) << c.what;
        EXPECT_EQ(WarningsStarting("Request failed.").size(), static_cast<size_t>(c.tries)) << c.what;
    }
}
