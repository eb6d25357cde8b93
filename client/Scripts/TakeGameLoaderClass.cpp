// The take-game entry request and its two steps.
#include "TakeGameLoaderClass.h"

#include "GameEntry.h"
#include "GameEntryCarrier.h"
#include "GameLoadForm.h"
#include "RetryingRequest.h"
#include "gameData.h"
#include "lobby.h"
#include "platform/core/Engine.h"

// Requests entry to the take game and passes the outcome to GameEntryCarrier. With no start
// address that is carried at once and nothing is sent. Otherwise RetryingRequest takes the call,
// and its callbacks lead to OnAnswer or to the failure outcome. They capture this, so the loader
// must outlive the request.
platform::Routine TakeGameLoaderClass::LoadTakeGame() {
    if (!gameData::takegameStartURL || gameData::takegameStartURL->empty())
        return GameEntryCarrier::CarryWithoutAddress("take_start", GetEngine(), responseTxt, lobbyClass);
    RequestCall call{};
    call.kind = RequestKind::TakeGameEntry;
    call.url = Str(gameData::takegameStartURL);
    call.form = GameLoadForm{Str(gameData::gameCode)}.Fields();
    // Stamped anew before a try, so the delay leaves out the time lost on earlier failed ones.
    call.beforeTry = [this] {
        requestStartTime = static_cast<float>(GetEngine().Clock().RealtimeSinceStartup());
    };
    call.onSuccess = [this](const std::string& body) { OnAnswer(body); };
    call.onError = [this](const std::string& error) {
        GameEntryCarrier::Carry(GameEntry::AfterFailedTries(error), GetEngine(), responseTxt.Get(),
                                lobbyClass.Get());
    };
    return RetryingRequest(std::move(call));
}

void TakeGameLoaderClass::OnAnswer(const std::string& body) {
    if (responseTxt) responseTxt->SetText("");
    GameEntryOutcome outcome = GameEntry::Take(body, GameEntryCarrier::BuiltIn(GetEngine()));
    GameEntryCarrier::Carry(outcome, GetEngine(), responseTxt.Get(), lobbyClass.Get(), [this] {
        // Measured when the carrier asks for it, not when the answer arrives: a try stamped at
        // 10.0 and read at 10.4 gives 0.4.
        networkDelay = static_cast<float>(GetEngine().Clock().RealtimeSinceStartup()) - requestStartTime;
        return networkDelay;
    });
}
