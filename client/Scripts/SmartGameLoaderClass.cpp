// The smart-game entry request and its two steps.
#include "SmartGameLoaderClass.h"

#include "GameEntry.h"
#include "GameEntryCarrier.h"
#include "GameLoadForm.h"
#include "RetryingRequest.h"
#include "gameData.h"
#include "lobby.h"
#include "platform/core/Engine.h"

// Builds the smart-game entry request and returns it as a routine for the caller to run; without a
// start address it returns the carrier's own routine for that case. Both outcomes of the request
// end in GameEntryCarrier::Carry, with an entry made either from the answer's body or from the
// error.
platform::Routine SmartGameLoaderClass::LoadSmartGame() {
    if (!gameData::smartGameStartURL || gameData::smartGameStartURL->empty())
        return GameEntryCarrier::CarryWithoutAddress("smart_init", GetEngine(), responseTxt, lobbyClass);
    RequestCall call{};
    call.kind = RequestKind::SmartGameEntry;
    call.url = Str(gameData::smartGameStartURL);
    call.form = GameLoadForm{Str(gameData::gameCode)}.Fields();
    // Both callbacks capture this, so the component must still exist when the request finishes.
    call.onSuccess = [this](const std::string& body) {
        if (responseTxt) responseTxt->SetText("");
        GameEntryCarrier::Carry(GameEntry::Smart(body, GameEntryCarrier::BuiltIn(GetEngine())), GetEngine(),
                                responseTxt.Get(), lobbyClass.Get());
    };
    call.onError = [this](const std::string& error) {
        GameEntryCarrier::Carry(GameEntry::AfterFailedTries(error), GetEngine(), responseTxt.Get(),
                                lobbyClass.Get());
    };
    return RetryingRequest(std::move(call));
}
