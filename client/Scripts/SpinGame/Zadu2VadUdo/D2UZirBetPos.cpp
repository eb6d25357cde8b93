// The number position's stake text and highlight.
#include "SpinGame/Zadu2VadUdo/D2UZirBetPos.h"

#include <string>

#include "platform/core/Log.h"

// Keeps a number position's stake text and win highlight in step with the base spin spot. Start
// and reset both leave the highlight off, and the stake text is rebuilt from BetVal.
void D2UZirBetPos::Start() {
    SpinBetPos::Start();
    showHighLight(false);
    if (valTxt) valTxt->SetText("");
}

void D2UZirBetPos::showHighLight(bool shown) {
    if (HighlightObject) HighlightObject->SetActive(shown);
}

void D2UZirBetPos::resetValues() {
    SpinBetPos::resetValues();
    showHighLight(false);
}

void D2UZirBetPos::ShowStake() {
    if (valTxt) valTxt->SetText(BetVal > 0 ? std::to_string(BetVal) : std::string());
}

void D2UZirBetPos::OnPointerLeft() {
    platform::Log::Info("Mouse Exit");
    StopHold();
}
