// The result fetcher of a take game: one fetch request at a time to the win address, polled again after
// `retryDelay` while the answer is "OnHold" or a request fails, within the budget of `maxRetryCount`
// (TakeResultFetch). The result, or the end of the budget, goes to the controller. Its routine lives on
// this component and ends with the scene.
#pragma once

#include <optional>

#include "TakeGame/TakeResultFetch.h"
#include "platform/core/Component.h"

class TakeGameController;

class TakeWinManager : public platform::Component {
public:
    int maxRetryCount = TakeResultFetch::kMaxRetryCount;
    double retryDelay = 1;
    platform::Ref<TakeGameController> controller;

    // Starts a fetch with a fresh budget; ignored while one runs.
    void AccessWinValue();
    int retryCount() const { return fetch_ ? fetch_->RetryCount() : 0; }

private:
    platform::Routine GetWinValue(FetchStep step);
    void Deliver(FetchStep step);

    std::optional<TakeResultFetch> fetch_;
};
