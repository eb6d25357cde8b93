// Quits the client on the frame the back key goes down; where the screen has the lobby's quit, through its
// closeTheApplication, so the session ends the same way as there.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "quitApp.h"

class escapePress : public platform::Component {
public:
    // Scene setting (may be empty).
    platform::Ref<quitApp> quitAppClass;

protected:
    void Update() override;
};
