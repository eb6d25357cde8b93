// The vibration toggle: shows the current state when created and switches vibration on or off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Toggle.h"

class VibrationToggler : public platform::Component {
public:
    platform::Ref<platform::Toggle> vibrationToggle;  // scene setting
    void ToggleVibration();

protected:
    void Awake() override;

private:
    platform::Subscription changed_;
};
