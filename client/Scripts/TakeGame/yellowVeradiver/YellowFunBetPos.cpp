// The number position's look.
#include "TakeGame/yellowVeradiver/YellowFunBetPos.h"

#include <string>

#include "platform/core/Object.h"

// Draws the position from BetVal: a stake above 0 puts its amount over bettedSprite, anything else
// clears the text and brings back normalSprite.
void YellowFunBetPos::ShowStake() {
    const bool staked = BetVal > 0;
    if (valTxt) valTxt->SetText(staked ? std::to_string(BetVal) : "");
    if (ButtonImage) ButtonImage->SetSprite(staked ? bettedSprite : normalSprite);
}

void YellowFunBetPos::resetValues() {
    TakeBetPos::resetValues();
    if (highlight) highlight->SetActive(false);
}
