// The logout request and the two ways it ends, which lead to the same place.
#include "Shell/SessionExit.h"

#include "Shell/LogoutForm.h"
#include "Shell/RetryingRequest.h"
#include "Shell/gameData.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

void SessionExit::PlayerLogout() {
    if (subMenuBlocker) subMenuBlocker->SetActive(false);
    if (submenu) submenu->SetActive(false);
    if (logoutMsgPanel) logoutMsgPanel->SetActive(true);
    if (msgTxt) msgTxt->SetText(LeavingMessage());

    RequestCall call;
    call.kind = RequestKind::Logout;
    call.url = Str(gameData::logoutURL);
    call.form = LogoutForm{}.Fields();
    call.onSuccess = [this](const std::string&) {
        platform::Log::Info("Logout completed.");
        Finish();
    };
    // The request routine has already logged "Logout Error: " with the error text.
    call.onError = [this](const std::string&) {
        platform::Log::Info("Logout failed, exiting anyway.");
        Finish();
    };
    StartRoutine(RetryingRequest(std::move(call)));
}

void SessionExit::Finish() {
    gameData::gameKey.reset();
    Leave();
}
