// The "Login" screen: fills in the remembered login, keeps the installation token, posts the login and
// carries out what the answer decides (the message, the remembered credentials, the lobby or the
// download window of a new build). The decisions are LoginOutcome's; this component only applies them.
#pragma once

#include <string>
#include <vector>

#include "LoginForm.h"
#include "LoginOutcome.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class login : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::InputField> playerNameInput;
    platform::Ref<platform::InputField> passwordInput;
    platform::Ref<platform::Text> msgText;
    platform::Ref<platform::Toggle> rememberToggleBtn;
    platform::Ref<platform::Button> loginBtn;
    platform::Ref<platform::Object> downloadWindow;
    platform::Ref<platform::Button> downloadBtn;
    platform::Ref<platform::Object> loadingAnim;
    std::string gameVersion = "1.0";
    std::string systemToken;
    platform::Ref<platform::Object> xmasCap;
    platform::Ref<platform::Object> snowEffect;

    void OnLoginClick();
    void clearMsgTxt();
    void DownloadNewBuild();
    void CloseApplication();

protected:
    void Awake() override;
    void Start() override;

private:
    void Carry(const LoginOutcome& outcome, const std::string& player, const std::string& password);

    std::vector<platform::Subscription> inputBindings_;  // typing in either field clears the message
    LoginForm sent_;  // what the last try sent: the credentials remembered after its answer
};
