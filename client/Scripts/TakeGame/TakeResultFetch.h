// The result fetch's own polling and retry budget: one request at a time, polled again 1 s after an
// "OnHold" or a failed request while the budget lasts. Every wait costs 1 and every failed request 1
// more, from a budget given at the start: five "OnHold"s in a row, or three failed requests, spend it. A
// start while a fetch runs is ignored, so no mark starts a second chain beside the first. Writes the
// fetch's log lines; the fetcher component sends the requests and waits as told.
#pragma once

#include <string_view>
#include <utility>

#include "TakeGame/TakeRoundSettings.h"
#include "TakeGame/TakeWinResponse.h"

enum class FetchStep {
    None,      // nothing to do
    Request,   // send one fetch request now
    Wait,      // wait the retry delay, then call OnWaitOver
    Received,  // the result is in Result()
    Expired,   // the session is over: "Login"
    Failed,    // refused, unreadable or the budget spent: "Lobby"
};

class TakeResultFetch {
public:
    static constexpr int kMaxRetryCount = 5;

    explicit TakeResultFetch(TakeRoundSettings game, int maxRetryCount = kMaxRetryCount)
        : game_(std::move(game)), maxRetryCount_(maxRetryCount) {}

    FetchStep Start();
    FetchStep OnAnswer(std::string_view body);
    FetchStep OnRequestFailed();
    FetchStep OnWaitOver();

    bool Running() const { return running_; }
    int RetryCount() const { return retryCount_; }
    const TakeWinResponse& Result() const { return result_; }

private:
    FetchStep End(FetchStep step);

    TakeRoundSettings game_;
    int maxRetryCount_;
    int retryCount_ = 0;
    bool running_ = false;
    TakeWinResponse result_;
};
