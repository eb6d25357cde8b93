// One position of Roruzo Zad's boards: the take position with two copies of its number label (one shown
// while it is empty, one while it holds chips), a base image under a staked position, and a highlight for
// the winning position that a reset leaves alone. It has no glow.
#pragma once

#include "TakeGame/RoruzoZad/RoruzoZadBoards.h"
#include "TakeGame/TakeBetPos.h"
#include "platform/ui/Text.h"

class TplFunBetPos : public TakeBetPos {
public:
    platform::Ref<platform::Text> posTxtOut, posTxtIn;
    platform::Ref<platform::Object> baseImage, highLight;
    TplFunBoard betPosType = TplFunBoard::Single;

    TplFunBetPos();
    // Numbers the position and writes its label in its board's format (7, 07 or 007).
    void setPosName(int id);
    void resetValues() override;
    void ShowHighLight(bool shown);
    static const char* TypeName(TplFunBoard board);

protected:
    void ShowStake() override;
};
