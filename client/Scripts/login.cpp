// The login screen's start, its request and the carrying out of each outcome.
#include "login.h"

#include "AudioManager.h"
#include "LoginForm.h"
#include "LoginPreferences.h"
#include "LoginStorage.h"
#include "RetryingRequest.h"
#include "gameData.h"
#include "platform/core/Engine.h"
#include "platform/core/Money.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"

namespace {

// Runs a login from stored credentials to the lobby. Start fills the inputs and obtains the token
// that OnLoginClick later sends. The request's two callbacks both turn their result into a
// LoginOutcome and pass it to Carry, which alone touches the screen, the stored credentials and
// the session record afterwards. sent_ links the two halves: each try writes it and Carry receives
// its values.
LoginPreferences Stored() {
    return LoginPreferences(LoginStorage::Preferences(), LoginStorage::Secrets());
}

void ShowIf(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void login::Awake() {
    // The name must match the one DownloadNewBuild passes to Invoke and CancelInvoke.
    DefineOperation("CloseApplication", [this] { CloseApplication(); });
}

void login::Start() {
    ShowIf(xmasCap, gameData::xmasLoginGirlCap != 0);
    ShowIf(snowEffect, gameData::xmasLoginSnow != 0);
    LoginPreferences stored = Stored();
    if (auto remembered = stored.Remembered()) {
        playerNameInput->SetTextWithoutNotify(remembered->player);
        passwordInput->SetTextWithoutNotify(remembered->password);
        rememberToggleBtn->SetIsOnWithoutNotify(true);
    } else {
        rememberToggleBtn->SetIsOnWithoutNotify(false);
    }
    systemToken = stored.SystemToken(platform::Random::Main(), GetEngine().Clock().UtcUnixMillis());
    loginBtn->SetInteractable(true);
    ShowIf(loadingAnim, false);
    // Subscribed after the remembered login is filled in; the subscriptions are kept in a member
    // so that they outlast Start.
    for (auto* input : {playerNameInput.Get(), passwordInput.Get()})
        inputBindings_.push_back(
            input->OnValueChanged().Subscribe([this](const std::string&) { clearMsgTxt(); }));
}

void login::OnLoginClick() {
    // Stays disabled while the request runs, so a second click cannot start another; Carry sets it
    // again from the outcome.
    loginBtn->SetInteractable(false);
    msgText->SetText("");
    ShowIf(loadingAnim, true);
    RequestCall call{};
    call.kind = RequestKind::Login;
    call.url = Str(gameData::loginURL);
    // Each try sends what the inputs hold then, and the session record names the same player.
    call.formForTry = [this] {
        // Kept in a member because the inputs can be edited before the answer comes; the
        // credentials stored must be those the server judged.
        sent_ =
            LoginForm{playerNameInput->GetText(), passwordInput->GetText(), systemToken, gameData::gameType};
        gameData::playerName = sent_.player;
        return sent_.Fields();
    };
    call.onSuccess = [this](const std::string& body) {
        // Read when the answer arrives, so a toggle changed during the wait still counts.
        bool remember = rememberToggleBtn && rememberToggleBtn->IsOn();
        Carry(LoginOutcome::FromAnswer(body, remember, gameData::gameVersion, gameVersion), sent_.player,
              sent_.password);
    };
    call.onError = [this](const std::string&) {
        Carry(LoginOutcome::AfterFailedTries(), sent_.player, sent_.password);
    };
    StartRoutine(RetryingRequest(std::move(call)));
}

void login::Carry(const LoginOutcome& outcome, const std::string& player, const std::string& password) {
    ShowIf(loadingAnim, false);
    Stored().Apply(outcome.credentials, player, password);
    msgText->SetText(outcome.message);
    loginBtn->SetInteractable(outcome.loginButtonEnabled);
    if (outcome.showDownloadWindow) ShowIf(downloadWindow, true);
    if (outcome.loadLobby) {
        // The balance and key go into the session record before the lobby scene is requested.
        gameData::playerCredit = platform::Money::ToCent(outcome.balance);
        gameData::gameKey = outcome.gameKey;
        if (auto* audio = AudioManager::Instance()) audio->Play_WelcomeSound();
        GetEngine().Scenes().LoadScene("Lobby");
    }
}

void login::clearMsgTxt() {
    if (msgText) msgText->SetText("");
}

void login::DownloadNewBuild() {
    if (downloadBtn) downloadBtn->SetInteractable(false);
    platform::Device::Of(GetEngine()).OpenURL(Str(gameData::buildPathURL));
    // Cancelling first means a repeated call restarts the two-second wait instead of adding a
    // second quit.
    CancelInvoke("CloseApplication");
    Invoke("CloseApplication", 2.0);
}

void login::CloseApplication() {
    platform::Device::Of(GetEngine()).Quit();
}
