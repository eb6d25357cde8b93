// The fetch budget and the fetch's log lines.
#include "TakeGame/TakeResultFetch.h"

#include <string>

#include "LoggedAnswer.h"
#include "platform/core/Log.h"

using platform::Log::Info;

// Each call takes one event and returns the step the caller must carry out next, whose outcome
// comes back through another call. `running_` gates them all, so an answer or wait that arrives
// after the end changes nothing.
FetchStep TakeResultFetch::Start() {
    if (running_) return FetchStep::None;
    running_ = true;
    retryCount_ = maxRetryCount_;
    return FetchStep::Request;
}

FetchStep TakeResultFetch::OnRequestFailed() {
    if (!running_) return FetchStep::None;
    Info("Unknown Request Error");
    // From 5, a failure leaves 4 and its wait 3, then 2 and 1; the third failure reaches 0 and
    // ends the fetch without another wait.
    if (--retryCount_ <= 0) {
        Info("Request Failed. No More Retry");
        return End(FetchStep::Failed);
    }
    Info("Request Failed. Retry Remaining : " + std::to_string(retryCount_));
    return FetchStep::Wait;
}

FetchStep TakeResultFetch::OnWaitOver() {
    if (!running_) return FetchStep::None;
    if (--retryCount_ <= 0) {
        Info("Retry Limit Finished");
        return End(FetchStep::Failed);
    }
    Info("Retry Remaining : " + std::to_string(retryCount_));
    return FetchStep::Request;
}

FetchStep TakeResultFetch::OnAnswer(std::string_view body) {
    if (!running_) return FetchStep::None;
    Info("Win Response : " + LoggedAnswer(body));
    TakeWinResponse answer = TakeWinResponse::Parse(body, game_);
    switch (answer.answer.kind) {
        // Costs nothing here; the charge falls when the wait is over.
        case TakeAnswerKind::NotReady:
            if (answer.answer.message.empty()) Info("WIN OnHold");
            return FetchStep::Wait;
        case TakeAnswerKind::Success:
            Info("WIN RECEIVED");
            // Stored before the fetch ends, so the caller can read it on `Received`; other endings
            // leave the previous result in place.
            result_ = std::move(answer);
            return End(FetchStep::Received);
        case TakeAnswerKind::Expired:
            return End(FetchStep::Expired);
        case TakeAnswerKind::Unreadable:
            Info("JSON Parse Error : " + answer.answer.error);
            return End(FetchStep::Failed);
        default:
            return End(FetchStep::Failed);
    }
}

FetchStep TakeResultFetch::End(FetchStep step) {
    running_ = false;
    return step;
}
