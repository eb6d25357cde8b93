// The re-synchronisation request and its two steps.
#include "TakeGame/gameCounterUpdate.h"

#include "Shell/RetryingRequest.h"
#include "Shell/gameData.h"
#include "platform/core/Engine.h"

// Posts the clock request through RetryingRequest and passes its outcome on as events. A hook
// before each try notes the time in `requestStartTime`, and the success step subtracts that from
// the time of the answer to get the delay.
void gameCounterUpdate::Resync() {
    StartRoutine(UpdateGameCounter());
}

void gameCounterUpdate::Stop() {
    StopAllRoutines();
}

platform::Routine gameCounterUpdate::UpdateGameCounter() {
    // Every callback tests this reference before touching the component.
    platform::Ref<gameCounterUpdate> self(this);
    RequestCall call{.kind = RequestKind::ClockResync,
                     .url = Str(gameData::timerAdjustURL),
                     .form = {{"game_code", Str(gameData::gameCode)}, {"action", "gameload"}},
                     .onSuccess =
                         [self](const std::string& body) {
                             if (self) self->UpdateGameCounterSuccess(body);
                         },
                     .onError =
                         [self](const std::string& error) {
                             if (self) self->UpdateGameCounterError(error);
                         },
                     .beforeTry =
                         [self] {
                             // Overwritten at each try, so earlier tries don't count: tries at 10
                             // s and 14 s with an answer at 14.5 s give a delay of 0.5 s.
                             if (self)
                                 self->requestStartTime = self->GetEngine().Clock().RealtimeSinceStartup();
                         }};
    return RetryingRequest(std::move(call));
}

void gameCounterUpdate::UpdateGameCounterSuccess(const std::string& json) {
    const double delay = GetEngine().Clock().RealtimeSinceStartup() - requestStartTime;
    OnAnswered.Raise(json, delay);
}

void gameCounterUpdate::UpdateGameCounterError(const std::string& error) {
    OnFailed.Raise(error);
}
