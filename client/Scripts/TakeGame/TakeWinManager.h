// The result fetcher of a take game: one fetch request at a time to the win address, polled again after
// `retryDelay` while the answer is "OnHold" or a request fails, within the budget of `maxRetryCount`
// (TakeResultFetch). The result, or the end of the budget, is raised as an event its owner subscribes to.
// Its routine lives on this component and ends with the scene.
#pragma once

#include <optional>

#include "TakeGame/TakeResultFetch.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class TakeWinManager : public platform::Component {
public:
    int maxRetryCount = TakeResultFetch::kMaxRetryCount;
    double retryDelay = 1;

    // The round's result has come in.
    platform::Event<const TakeWinResponse&> OnResult;
    // The fetch ended without a result: `Expired` (the session is over) or `Failed`.
    platform::Event<FetchStep> OnFetchEnded;

    // Starts a fetch with a fresh budget for the round `game`; ignored while one runs.
    void AccessWinValue(const TakeRoundSettings& game);
    int retryCount() const { return fetch_ ? fetch_->RetryCount() : 0; }

private:
    platform::Routine GetWinValue(FetchStep step);
    void Deliver(FetchStep step);

    std::optional<TakeResultFetch> fetch_;
};
