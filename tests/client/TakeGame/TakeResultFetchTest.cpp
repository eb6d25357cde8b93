// The result fetch's polling and retry budget, driven by scripted answers.
#include <gtest/gtest.h>

#include "TakeGame/TakeResultFetch.h"
#include "platform/core/Log.h"

namespace {

// Drives TakeResultFetch with scripted answers and checks how it ends, how many requests it makes
// and what it logs. Drive() plays the caller: it starts the fetch, answers each Request with the
// next script entry, ends each Wait at once and stops at any other step. The budget and the
// running state live in the fetch object, so a test can start the same one again after it has
// ended.
constexpr const char* kFail = nullptr;  // a transport failure
constexpr const char* kHold = R"({"success":"OnHold"})";
constexpr const char* kResult = R"({"success":true,"win_number":7,"total_coupon_amount":36})";

struct FetchRun {
    FetchStep end = FetchStep::None;
    int requests = 0;
    int waits = 0;
};

// Answers each request with the next scripted answer until the fetch ends.
FetchRun Drive(TakeResultFetch& fetch, const std::vector<const char*>& script) {
    FetchRun run;
    FetchStep step = fetch.Start();
    while (step == FetchStep::Request || step == FetchStep::Wait) {
        if (step == FetchStep::Wait) {
            ++run.waits;
            step = fetch.OnWaitOver();
            continue;
        }
        // at() throws when the fetch asks more often than the script has answers, so one request
        // too many fails the test instead of reading past the end.
        const char* answer = script.at(static_cast<size_t>(run.requests++));
        step = answer ? fetch.OnAnswer(answer) : fetch.OnRequestFailed();
    }
    run.end = step;
    return run;
}

TEST(TakeResultFetch, TheBudget) {
    struct Case {
        const char* what;
        std::vector<const char*> script;
        FetchStep end;
        int requests;
        const char* lastLine;
    };
    // The rows fit a budget of 5 where a hold costs one try and a transport failure two. Five
    // holds take 5 requests, three failures use it up in 3, and hold, failure, hold, hold (1 + 2 +
    // 1 + 1) ends after 4.
    const Case cases[] = {
        {"OnHold every time",
         {kHold, kHold, kHold, kHold, kHold},
         FetchStep::Failed,
         5,
         "Retry Limit Finished"},
        {"a transport failure every time",
         {kFail, kFail, kFail},
         FetchStep::Failed,
         3,
         "Request Failed. No More Retry"},
        {"a result on the third poll", {kHold, kHold, kResult}, FetchStep::Received, 3, "WIN RECEIVED"},
        {"two failures, then a result", {kFail, kFail, kResult}, FetchStep::Received, 3, "WIN RECEIVED"},
        {"a failure between holds",
         {kHold, kFail, kHold, kHold},
         FetchStep::Failed,
         4,
         "Retry Limit Finished"},
        {"coupon time remains, then a result",
         {R"({"success":false,"message":"Coupon Time Remains."})", kResult},
         FetchStep::Received,
         2,
         "WIN RECEIVED"},
        {"expired", {R"({"success":false,"message":"expired"})"}, FetchStep::Expired, 1, "Win Response : "},
        {"refused", {R"({"success":false,"message":"No game"})"}, FetchStep::Failed, 1, "Win Response : "},
        {"a result outside the table",
         {R"({"success":true,"win_number":38})"},
         FetchStep::Failed,
         1,
         "JSON Parse Error : "},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, made before the fetch runs, so the last line read below
        // belongs to this row.
        platform::LogCapture log;
        TakeResultFetch fetch(TakeRoundSettings::American());
        FetchRun run = Drive(fetch, c.script);
        EXPECT_EQ(run.end, c.end) << c.what;
        EXPECT_EQ(run.requests, c.requests) << c.what;
        EXPECT_FALSE(fetch.Running()) << c.what;
        ASSERT_FALSE(log.Texts().empty()) << c.what;
        // rfind from position 0 is a prefix test, because some of these lines go on with text that
        // varies.
        EXPECT_EQ(log.Texts().back().rfind(c.lastLine, 0), 0u) << c.what << ": " << log.Texts().back();
    }
}

TEST(TakeResultFetch, LogsTheBudgetLeft) {
    platform::LogCapture log;
    TakeResultFetch fetch(TakeRoundSettings::American());
    Drive(fetch, {kFail, kHold, kResult});
    // The failure is logged with 4 left but costs two in all, so the figures after it are 3 and 2.
    EXPECT_TRUE(log.Contains("Request Failed. Retry Remaining : 4"));
    EXPECT_TRUE(log.Contains("Retry Remaining : 3"));
    EXPECT_EQ(log.Count("WIN OnHold"), 1u);
    EXPECT_TRUE(log.Contains("Retry Remaining : 2"));
    EXPECT_EQ(fetch.Result().winNumber, 7);
    EXPECT_EQ(fetch.Result().winAmount, 36);
}

TEST(TakeResultFetch, AStartWhileRunningStartsNoSecondChainAndEachStartHasAFreshBudget) {
    TakeResultFetch fetch(TakeRoundSettings::American());
    ASSERT_EQ(fetch.Start(), FetchStep::Request);
    ASSERT_EQ(fetch.OnAnswer(kHold), FetchStep::Wait);
    EXPECT_EQ(fetch.Start(), FetchStep::None);
    // Still 5: the refused start changed nothing, and the hold has not been charged while its wait
    // runs.
    EXPECT_EQ(fetch.RetryCount(), 5);
    EXPECT_EQ(fetch.OnWaitOver(), FetchStep::Request);
    EXPECT_EQ(fetch.OnAnswer(kResult), FetchStep::Received);
    EXPECT_EQ(fetch.OnAnswer(kResult), FetchStep::None);  // a stray answer after the end
    FetchRun again = Drive(fetch, {kHold, kHold, kHold, kHold, kHold});
    EXPECT_EQ(again.requests, 5);
}

}  // namespace
