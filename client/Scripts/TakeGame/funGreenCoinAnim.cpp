// Showing and hiding the coin shower.
#include "TakeGame/funGreenCoinAnim.h"

// Switches the picture and its animation on and off together; stopCoinAnim is both the state at
// the start and the operation called by name.
void funGreenCoinAnim::Awake() {
    DefineOperation("stopCoinAnim", [this] { stopCoinAnim(); });
}

void funGreenCoinAnim::Start() {
    stopCoinAnim();
}

void funGreenCoinAnim::startCoinAnim() {
    if (coinAnimImg) coinAnimImg->SetActive(true);
    if (coinAnimator) coinAnimator->SetEnabled(true);
}

void funGreenCoinAnim::stopCoinAnim() {
    if (coinAnimImg) coinAnimImg->SetActive(false);
    if (coinAnimator) coinAnimator->SetEnabled(false);
}
