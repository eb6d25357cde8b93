// The fetch requests and their waits.
#include "TakeGame/TakeWinManager.h"

#include "Shell/RetryingRequest.h"
#include "Shell/gameData.h"
#include "TakeGame/TakeWinForm.h"
#include "platform/net/NetworkSystem.h"

// Runs the result fetch as a loop of steps. The TakeResultFetch object decides the next step, and
// the routine carries it out by sending a request or waiting, then feeds the outcome back to it. A
// step that is neither of these ends the loop and goes to Deliver, which raises the matching
// event.
void TakeWinManager::AccessWinValue(const TakeRoundSettings& game) {
    // Made on the first call and kept, so later calls reuse the settings and retry count of that
    // call.
    if (!fetch_) fetch_.emplace(game, maxRetryCount);
    FetchStep step = fetch_->Start();
    if (step != FetchStep::None) StartRoutine(GetWinValue(step));
}

platform::Routine TakeWinManager::GetWinValue(FetchStep step) {
    while (step == FetchStep::Request || step == FetchStep::Wait) {
        if (step == FetchStep::Wait) {
            co_await platform::Wait(retryDelay);
            step = fetch_->OnWaitOver();
            continue;
        }
        platform::HttpRequestHandle handle = platform::NetworkSystem::Current().Http().Send(
            MakeRequest(RequestKind::TakeResultFetch, Str(gameData::takeGameWinURL),
                        FormOf(TakeWinForm{Str(gameData::gameCode)}.Fields())));
        co_await platform::Until([&handle] { return handle.Done(); });
        // Copied out before the handle is cleared, because the body is still read below.
        const platform::HttpResult result = handle.Result();
        handle = {};
        step = result.Succeeded() ? fetch_->OnAnswer(result.body) : fetch_->OnRequestFailed();
    }
    Deliver(step);
}

void TakeWinManager::Deliver(FetchStep step) {
    if (step == FetchStep::Received) {
        OnResult.Raise(fetch_->Result());
    } else if (step == FetchStep::Expired || step == FetchStep::Failed) {
        OnFetchEnded.Raise(step);
    }
}
