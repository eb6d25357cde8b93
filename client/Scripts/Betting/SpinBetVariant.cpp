// The roulette variant's differences from the popup variant.
#include "Betting/SpinBetVariant.h"

SpinBetVariant SpinBetVariant::Roulette() {
    SpinBetVariant v;
    v.checksMinimum = true;
    v.doublesToHalfMaximum = true;
    v.shortBalance = "TOP UP YOUR ACCOUNT";
    v.shortBalanceIsPopup = false;
    v.eraserChip = 8;
    v.removeButton = true;
    v.quickButtons = false;
    v.opensWithVoice = true;
    return v;
}
