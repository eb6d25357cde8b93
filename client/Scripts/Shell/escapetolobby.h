// Leaves a game for the lobby on the frame the back key goes down.
#pragma once

#include "platform/core/Component.h"

class escapetolobby : public platform::Component {
protected:
    void Update() override;
};
