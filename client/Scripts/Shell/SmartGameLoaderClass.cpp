// The smart-game entry request and its two steps.
#include "Shell/SmartGameLoaderClass.h"

#include "Shell/GameEntry.h"
#include "Shell/GameEntryCarrier.h"
#include "Shell/GameLoadForm.h"
#include "Shell/RetryingRequest.h"
#include "Shell/gameData.h"
#include "platform/core/Engine.h"

// Prepares the entry request for the current game code and returns its routine for the caller to
// start. An unset or empty address sends nothing and goes through CarryWithoutAddress. Otherwise
// GameEntry turns the answer or the final error into an outcome, and GameEntryCarrier::Carry acts
// on it, with a callback that raises OnButtonsBack. The callbacks hold `this`, so the component
// must stay alive while the routine runs.
platform::Routine SmartGameLoaderClass::LoadSmartGame() {
    if (!gameData::smartGameStartURL || gameData::smartGameStartURL->empty())
        return GameEntryCarrier::CarryWithoutAddress("smart_init", GetEngine(), responseTxt,
                                                     [this] { OnButtonsBack.Raise(); });
    RequestCall call{};
    call.kind = RequestKind::SmartGameEntry;
    call.url = Str(gameData::smartGameStartURL);
    call.form = GameLoadForm{Str(gameData::gameCode)}.Fields();
    call.onSuccess = [this](const std::string& body) {
        if (responseTxt) responseTxt->SetText("");
        GameEntryCarrier::Carry(GameEntry::Smart(body, GameEntryCarrier::BuiltIn(GetEngine())), GetEngine(),
                                responseTxt.Get(), [this] { OnButtonsBack.Raise(); });
    };
    call.onError = [this](const std::string& error) {
        GameEntryCarrier::Carry(GameEntry::AfterFailedTries(error), GetEngine(), responseTxt.Get(),
                                [this] { OnButtonsBack.Raise(); });
    };
    return RetryingRequest(std::move(call));
}
