// The sound toggle: shows the current state when created and mutes or restores every sound through the
// master volume.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Toggle.h"

class SoundToggler : public platform::Component {
public:
    platform::Ref<platform::Toggle> soundToggle;  // scene setting
    void ToggleAudio();

protected:
    void Awake() override;

private:
    platform::Subscription changed_;
};
