// A number position of the ten-segment wheel games: the stake shown as a plain number (empty at 0 or
// less) and the win highlight the game lights on the drawn number. The pointer handling is the spin
// spots' own; these positions have no hover glow, so leaving one only ends a long press.
#pragma once

#include "Roulette/SpinBetPos.h"
#include "platform/ui/Text.h"

class D2UZirBetPos : public SpinBetPos {
public:
    D2UZirBetPos() { MinBetVal = 1; }

    platform::Ref<platform::Text> valTxt;
    platform::Ref<platform::Object> HighlightObject;  // the win highlight

    void showHighLight(bool shown);
    void resetValues() override;

protected:
    void Start() override;
    void ShowStake() override;
    void OnPointerLeft() override;
};
