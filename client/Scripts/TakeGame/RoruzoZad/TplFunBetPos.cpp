// The position's label and stake looks.
#include "TakeGame/RoruzoZad/TplFunBetPos.h"

#include <string>

#include "platform/core/Object.h"

// A position carries its number in two label copies, and ShowStake picks one from BetVal: at 0 the
// outer copy shows, above 0 the inner copy, the base image and the amount. setPosName puts the
// inner copy, base image and highlight away itself and does not touch BetVal.
TplFunBetPos::TplFunBetPos() {
    MinBetVal = 1;
    look = {
        .hoverGlow = false, .disablingClearsHighlight = false, .highlightScale = 1, .exitLog = "Mouse Exit"};
}

const char* TplFunBetPos::TypeName(TplFunBoard board) {
    switch (board) {
        case TplFunBoard::Double:
            return "Double";
        case TplFunBoard::Triple:
            return "Triple";
        default:
            return "Single";
    }
}

// The label's format follows betPosType, so the type must be set before this call.
void TplFunBetPos::setPosName(int id) {
    if (valTxt) valTxt->SetText("");
    betIndex = id;
    betposName = "Bet" + std::to_string(id);
    const std::string label = RoruzoZadBoards::Label(betPosType, id);
    if (posTxtOut) posTxtOut->SetText(label);
    if (posTxtIn) {
        posTxtIn->SetText(label);
        posTxtIn->GetObject().SetActive(false);
    }
    if (baseImage) baseImage->SetActive(false);
    ShowHighLight(false);
}

void TplFunBetPos::ShowStake() {
    const bool staked = BetVal > 0;
    // At 0 the text is emptied, so an unstaked position shows no "0".
    if (valTxt) valTxt->SetText(staked ? std::to_string(BetVal) : std::string());
    if (posTxtOut) posTxtOut->GetObject().SetActive(!staked);
    if (posTxtIn) posTxtIn->GetObject().SetActive(staked);
    if (baseImage) baseImage->SetActive(staked);
}

void TplFunBetPos::resetValues() {
    BetVal = 0;
    ShowStake();
}

void TplFunBetPos::ShowHighLight(bool shown) {
    if (highLight) highLight->SetActive(shown);
}
