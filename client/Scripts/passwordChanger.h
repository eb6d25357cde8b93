// The lobby's password window: shows and clears the three inputs, checks that none is empty, posts the
// change once with every control disabled meanwhile, and shows the outcome. After a change the remembered
// login (when there is one) is told the new password, so the next start does not try a stale one.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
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
    // Called with the new password once the server has accepted it.
    std::function<void(const std::string& newPassword)> passwordChanged;

    void showPasswordWindow();
    void ClosePasswordWindow();
    void clearMessageText();
    void passwordChangeFunction();

private:
    void SetControlsInteractable(bool interactable);
    void ClearInputs();
    void SetMessage(std::string message);
    void OnAnswer(const std::string& body, const std::string& newPassword);
};
