// The vibration toggle.
#include "Shell/VibrationToggler.h"

#include "Shell/gameData.h"

// Ties a toggle to gameData::VibrationOn: the stored value is put in without notifying, then later
// changes are written back.
void VibrationToggler::Awake() {
    if (!vibrationToggle) return;
    vibrationToggle->SetIsOnWithoutNotify(gameData::VibrationOn);
    changed_ = vibrationToggle->OnValueChanged().Subscribe([this](bool) { ToggleVibration(); });
}

void VibrationToggler::ToggleVibration() {
    // With no toggle set, this stores false.
    gameData::VibrationOn = vibrationToggle && vibrationToggle->IsOn();
}
