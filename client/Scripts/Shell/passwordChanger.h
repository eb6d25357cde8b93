// The lobby's password window: shows and clears the three inputs, checks that none is empty, posts the
// change once with every control disabled meanwhile, and shows the outcome. After a change the remembered
// login (when there is one) is told the new password, so the next start does not try a stale one.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SecretStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class passwordChanger : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Object> passwordWindow;
    platform::Ref<platform::InputField> oldPasswordTxt;
    platform::Ref<platform::InputField> newPasswordTxt;
    platform::Ref<platform::InputField> confirmPasswordTxt;
    platform::Ref<platform::Text> passwordMsgTxt;
    platform::Ref<platform::Button> changeBtn;
    platform::Ref<platform::Object> loadingAnim;
    platform::Ref<platform::Object> subMenuBlocker;
    platform::Ref<platform::Object> subMenu;
    // Where the login screen remembers the login; none: nothing is remembered to keep up to date.
    platform::Preferences* preferences = nullptr;
    platform::SecretStore* secrets = nullptr;

    void showPasswordWindow();
    void ClosePasswordWindow();
    void clearMessageText();
    void passwordChangeFunction();

protected:
    // Typing in any input clears the message.
    void Start() override;

private:
    void SetControlsInteractable(bool interactable);
    void ClearInputs();
    void SetMessage(std::string message);
    void OnAnswer(const std::string& body, const std::string& newPassword);

    std::vector<platform::Subscription> edits_;
};
