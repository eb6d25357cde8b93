// The side menu's logout: ends the session on the server and returns to the login screen.
#pragma once

#include "Shell/SessionExit.h"

class logout : public SessionExit {
protected:
    std::string LeavingMessage() const override { return "You are logging out from Brismere"; }
    void Leave() override;
};
