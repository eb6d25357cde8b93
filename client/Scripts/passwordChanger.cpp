// The password window's controls and the one-try change request.
#include "passwordChanger.h"

#include "LoggedAnswer.h"
#include "PasswordChangeForm.h"
#include "PasswordChangeResponse.h"
#include "RememberedPassword.h"
#include "RetryingRequest.h"
#include "gameData.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace {
// Handles a password change from opening the window to the server's answer. passwordChangeFunction
// checks the form, locks the controls and starts the request; both callbacks unlock them again,
// and a received body goes on to OnAnswer. Scene references are tested for null before use, so a
// screen without some of the controls still works.
void Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// A missing field reads as an empty string, so the form sees it as not filled in.
std::string TextOf(const platform::Ref<platform::InputField>& field) {
    return field ? field->GetText() : std::string();
}
}  // namespace

void passwordChanger::Start() {
    // Any edit by the user removes the message of the previous attempt, which no longer fits what
    // is typed.
    for (auto* field : {oldPasswordTxt.Get(), newPasswordTxt.Get(), confirmPasswordTxt.Get()})
        if (field)
            edits_.push_back(
                field->OnValueChanged().Subscribe([this](const std::string&) { clearMessageText(); }));
}

void passwordChanger::showPasswordWindow() {
    Show(subMenuBlocker, false);
    Show(subMenu, false);
    // Clears what an earlier visit left behind, so no typed password is still there when the
    // window reappears.
    ClearInputs();
    SetMessage("");
    SetControlsInteractable(true);
    Show(passwordWindow, true);
    Show(loadingAnim, false);
}

void passwordChanger::ClosePasswordWindow() {
    ClearInputs();
    SetMessage("");
    Show(passwordWindow, false);
    Show(loadingAnim, false);
}

void passwordChanger::clearMessageText() {
    SetMessage("");
}

void passwordChanger::passwordChangeFunction() {
    SetMessage("");
    PasswordChangeForm form{TextOf(newPasswordTxt), TextOf(oldPasswordTxt), TextOf(confirmPasswordTxt)};
    // Checked before the controls are locked, so this early return has nothing to undo.
    if (!form.Complete()) {
        SetMessage("All fields are required!");
        return;
    }
    SetControlsInteractable(false);
    Show(loadingAnim, true);

    RequestCall call;
    call.kind = RequestKind::PasswordChange;
    call.url = Str(gameData::passwordChangeURL);
    // The fields are fixed here, unlike the login's, which are built again for each try.
    call.form = form.Fields();
    // The new password is taken now: the inputs may be cleared (the window closed) before the answer.
    call.onSuccess = [this, newPassword = form.newPassword](const std::string& body) {
        // Unlocked before the answer is read, so every return path in OnAnswer leaves the window
        // usable.
        SetControlsInteractable(true);
        Show(loadingAnim, false);
        OnAnswer(body, newPassword);
    };
    call.onError = [this](const std::string& error) {
        SetControlsInteractable(true);
        Show(loadingAnim, false);
        platform::Log::Info("Password change error: " + error);
        SetMessage("Error!!!!");
    };
    StartRoutine(RetryingRequest(std::move(call)));
}

void passwordChanger::OnAnswer(const std::string& body, const std::string& newPassword) {
    platform::Log::Info("Password Change Response: " + LoggedAnswer(body));
    std::string error;
    auto response = PasswordChangeResponse::Parse(body, &error);
    if (!response) {
        platform::Log::Error("Password change answer unreadable: " + error);
        return;
    }
    // A refusal shows the server's own text and keeps the inputs, so the user can correct one
    // field and send again.
    if (!response->success) {
        SetMessage(response->message);
        return;
    }
    ClearInputs();
    SetMessage("Password Changed Successfully");
    // Needs both stores. The player's name comes from the session record, where the login put it,
    // and the password is the one captured at sending, since the inputs are already empty by now.
    if (preferences && secrets)
        RememberedPassword::Update(*preferences, *secrets, Str(gameData::playerName), newPassword);
}

// Covers the three inputs and the button together, so the form can't be edited or sent again while
// a request holds its values.
void passwordChanger::SetControlsInteractable(bool interactable) {
    for (auto* field : {oldPasswordTxt.Get(), newPasswordTxt.Get(), confirmPasswordTxt.Get()})
        if (field) field->SetInteractable(interactable);
    if (changeBtn) changeBtn->SetInteractable(interactable);
}

void passwordChanger::ClearInputs() {
    for (auto* field : {oldPasswordTxt.Get(), newPasswordTxt.Get(), confirmPasswordTxt.Get()})
        if (field) field->SetTextWithoutNotify("");  // not a user edit: the message stays
}

void passwordChanger::SetMessage(std::string message) {
    if (passwordMsgTxt) passwordMsgTxt->SetText(std::move(message));
}
