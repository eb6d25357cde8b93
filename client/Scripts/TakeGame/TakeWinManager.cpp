// The fetch requests and their waits.
#include "TakeGame/TakeWinManager.h"

#include "Shell/RetryingRequest.h"
#include "Shell/gameData.h"
#include "TakeGame/TakeGameController.h"
#include "TakeGame/TakeWinForm.h"
#include "platform/net/NetworkSystem.h"

void TakeWinManager::AccessWinValue() {
    if (!controller) return;
    if (!fetch_) fetch_.emplace(controller->Cycle().Round(), maxRetryCount);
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
        platform::HttpRequest request{.method = platform::HttpMethod::PostForm,
                                      .url = Str(gameData::takeGameWinURL),
                                      .form = {},
                                      .header = AuthHeader::Current(),
                                      .timeoutSeconds = static_cast<double>(gameData::requestTimeOut)};
        for (auto& [name, value] : TakeWinForm{Str(gameData::gameCode)}.Fields())
            request.form.push_back({name, value});
        platform::HttpRequestHandle handle =
            platform::NetworkSystem::Current().Http().Send(std::move(request));
        co_await platform::Until([&handle] { return handle.Done(); });
        const platform::HttpResult result = handle.Result();
        handle = {};
        step = result.Succeeded() ? fetch_->OnAnswer(result.body) : fetch_->OnRequestFailed();
    }
    Deliver(step);
}

void TakeWinManager::Deliver(FetchStep step) {
    if (!controller) return;
    if (step == FetchStep::Received) {
        controller->ResultArrived(fetch_->Result());
    } else if (step == FetchStep::Expired || step == FetchStep::Failed) {
        controller->FetchEnded(step);
    }
}
