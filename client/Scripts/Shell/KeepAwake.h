// Keeps the screen from sleeping while its scene runs.
#pragma once

#include "platform/core/Component.h"

class KeepAwake : public platform::Component {
protected:
    void Start() override;
};
