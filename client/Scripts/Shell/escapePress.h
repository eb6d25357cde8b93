// Quits the client on the frame the back key goes down.
#pragma once

#include "platform/core/Component.h"

class escapePress : public platform::Component {
protected:
    void Update() override;
};
