// The chip-selection sound of the ten-segment wheel games.
#include "SpinGame/Zadu2VadUdo/D2UZirCoinSelectionManager.h"

#include "Shell/AudioManager.h"

void D2UZirCoinSelectionManager::PlaySelectionSound() const {
    if (AudioManager* audio = AudioManager::Instance()) audio->D2UZir_PlayChipSelectionSound();
}
