// The take-game entry request and its two steps.
#include "Shell/TakeGameLoaderClass.h"

#include "Shell/GameEntry.h"
#include "Shell/GameEntryCarrier.h"
#include "Shell/GameLoadForm.h"
#include "Shell/RetryingRequest.h"
#include "Shell/gameData.h"
#include "platform/core/Engine.h"

// Prepares the take-game entry request and returns its routine for the caller to start; without an
// address nothing is sent. A success goes to OnAnswer, the final failure straight to
// GameEntryCarrier::Carry. The start time noted before each try is what OnAnswer later measures
// the delay from.
platform::Routine TakeGameLoaderClass::LoadTakeGame() {
    if (!gameData::takegameStartURL || gameData::takegameStartURL->empty())
        return GameEntryCarrier::CarryWithoutAddress("take_start", GetEngine(), responseTxt,
                                                     [this] { OnButtonsBack.Raise(); });
    RequestCall call{};
    call.kind = RequestKind::TakeGameEntry;
    call.url = Str(gameData::takegameStartURL);
    call.form = GameLoadForm{Str(gameData::gameCode)}.Fields();
    // Overwritten at every try, so failed tries and the waits between them do not count: a second
    // try sent at 5.0 and answered at 5.3 gives about 0.3.
    call.beforeTry = [this] {
        requestStartTime = static_cast<float>(GetEngine().Clock().RealtimeSinceStartup());
    };
    call.onSuccess = [this](const std::string& body) { OnAnswer(body); };
    call.onError = [this](const std::string& error) {
        GameEntryCarrier::Carry(GameEntry::AfterFailedTries(error), GetEngine(), responseTxt.Get(),
                                [this] { OnButtonsBack.Raise(); });
    };
    return RetryingRequest(std::move(call));
}

void TakeGameLoaderClass::OnAnswer(const std::string& body) {
    if (responseTxt) responseTxt->SetText("");
    GameEntryOutcome outcome = GameEntry::Take(body, GameEntryCarrier::BuiltIn(GetEngine()));
    GameEntryCarrier::Carry(
        outcome, GetEngine(), responseTxt.Get(), [this] { OnButtonsBack.Raise(); },
        [this] {
            // Worked out when Carry calls this, not when the answer arrives, so the time
            // GameEntry::Take spends on the answer is included.
            networkDelay = static_cast<float>(GetEngine().Clock().RealtimeSinceStartup()) - requestStartTime;
            return networkDelay;
        });
}
