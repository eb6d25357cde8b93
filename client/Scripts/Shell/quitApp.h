// The side menu's quit: ends the session on the server and closes the client; closeTheApplication closes it
// at once without a request.
#pragma once

#include "Shell/SessionExit.h"

class quitApp : public SessionExit {
public:
    void closeTheApplication();

protected:
    std::string LeavingMessage() const override { return "You are exiting from Brismere"; }
    void Leave() override;
};
