// What logout and quit share: hide the side menu, show the leaving message, post the logout form five times
// at most, then leave whatever the server said. A server failure never keeps the player in. The session
// key is forgotten before leaving, so nothing later sends a dead key.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class SessionExit : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Object> subMenuBlocker;
    platform::Ref<platform::Object> submenu;
    platform::Ref<platform::Object> logoutMsgPanel;
    platform::Ref<platform::Text> msgTxt;

    void PlayerLogout();

protected:
    virtual std::string LeavingMessage() const = 0;
    // Where the player goes once the session is over (or given up on).
    virtual void Leave() = 0;

private:
    void Finish();
};
