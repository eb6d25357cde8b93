// The password change post: the new password, the current one and the confirmation, in the order the
// server reads them. Sent with the auth header. The client does not compare new and confirmation; the
// server does.
#pragma once

#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

struct PasswordChangeForm {
    std::string newPassword;
    std::string currentPassword;
    std::string confirmation;

    // Any field empty: the form is not sent at all.
    bool Complete() const {
        return !newPassword.empty() && !currentPassword.empty() && !confirmation.empty();
    }

    std::vector<platform::FormField> Fields() const {
        return {
            {"new_password", newPassword}, {"cur_password", currentPassword}, {"con_password", confirmation}};
    }
};
