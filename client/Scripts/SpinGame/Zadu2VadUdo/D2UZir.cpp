// Zadu-2-Vad Udo's start, result and score board.
#include "SpinGame/Zadu2VadUdo/D2UZir.h"

#include "Shell/BonusPopupAnimator.h"
#include "Shell/gameData.h"

namespace {

constexpr double kResultShownFor = 2.0;
constexpr double kWinResetAfter = 4.0;
constexpr double kLossResetAfter = 3.5;

}  // namespace

SpinBetVariant D2UZir::Variant() const {
    SpinBetVariant v = SpinBetVariant::Popup();
    v.defaultChip = 1;
    return v;
}

void D2UZir::Start() {
    gameData::coinValue = 1;
    AutoSpinActive = false;
    // Sorted by index, so position 0 counts as even; four positions give 0 and 2 to the even list,
    // 1 and 3 to the odd.
    for (size_t n = 0; n < BetPosButtons.size(); ++n) (n % 2 ? oddPositions : evenPositions).push_back(n);
    // Creates the rules, which the opening calls at the end of this method depend on.
    SpinGameController::Start();

    if (wheelSpinner) {
        wheelSpinner->WheelRotationCompleted = [this] { WheelRotationCompleted(); };
        wheelSpinner->closeThisGame = [this] { closeThisGame(); };
        wheelSpinner->setWheelPosition(0);
    }
    ShowResultLights(false);
    showHistory();
    DefaultCoinSelected(1);
    for (auto& position : BetPosButtons)
        if (position) position->resetValues();
    UpdateScoreBoard();
    ShowAutoSpinCount();
    // Everything is shut first, so the buttons are in a known state even when the credit is too
    // low for the next call to open the table.
    showInitialInteractables();
    enableBettingConditions();
}

void D2UZir::DefaultCoinSelected(int chipVal) {
    SpinGameController::DefaultCoinSelected(chipVal);
    if (coinSelectionManagerClass) coinSelectionManagerClass->setDefaultCoin();
}

void D2UZir::ShowPopup(const std::string& key) {
    if (Popupmsg) Popupmsg->showMessage(key);
}

void D2UZir::showHistory() {
    // Cells past either history array are left as they are.
    const size_t shown =
        std::min({HistoryBox.size(), gameData::historyWinNo.size(), gameData::historyBonus.size()});
    for (size_t i = 0; i < shown; ++i) {
        const int n = gameData::historyWinNo[i];
        if (n == -1 || !HistoryBox[i]) continue;
        if (n < 0 || n >= kOutcomes) continue;  // not a number of this wheel
        // A number without a picture still reaches its cell, with a null sprite.
        const platform::SpritePtr sprite =
            static_cast<size_t>(n) < HistorySprites.size() ? HistorySprites[n] : nullptr;
        HistoryBox[i]->setHistory(sprite, n, gameData::historyBonus[i]);
    }
}

// ---- The spin and the result ----

void D2UZir::rotateWheel() {
    if (wheelSpinner) wheelSpinner->StartSpin();
}

void D2UZir::OnResultReceived(int winNumber) {
    if (wheelSpinner) wheelSpinner->ReceiveServerResult(winNumber);
}

void D2UZir::WheelRotationCompleted() {
    HighlightWinner(true);
    ShowResultLights(true);
    // Cleared before AfterResult, because the next spin of a series goes through SpinButtonClick,
    // which refuses while betSend or betAccepted is set.
    gameData::betAccepted = gameData::winReceived = gameData::betSend = false;
    if (gameData::bonus > kPopupBonusAbove && bonusPopup) bonusPopup->ShowBonus(gameData::bonus);
    CancelInvoke("delayedCallWithWin");
    CancelInvoke("delayedCallWithoutWin");
    if (gameData::winAmount > 0) {
        Invoke("delayedCallWithWin", kResultShownFor, [this] { delayedCallWithWin(); });
    } else {
        Invoke("delayedCallWithoutWin", kResultShownFor, [this] { delayedCallWithoutWin(); });
    }
}

void D2UZir::delayedCallWithWin() {
    CancelInvoke("delayedCallWithWin");
    if (gameData::winAmount <= 0) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->VibratePhone();
        audio->D2UZir_PlayWinSound();
    }
    if (WinPopupClass) WinPopupClass->ShowPopup(static_cast<float>(gameData::winAmount));
    // The coins need a bonus above 1, and one particular bonus is left out even then.
    if (CoinFlow && gameData::bonus > 1 && gameData::bonus != kNoCoinFlowBonus) CoinFlow->SetActive(true);
    UpdateScoreBoard();
    showHistory();
    CancelInvoke("AfterResult");
    Invoke("AfterResult", kWinResetAfter, [this] { AfterResult(); });
}

void D2UZir::delayedCallWithoutWin() {
    CancelInvoke("delayedCallWithoutWin");
    UpdateScoreBoard();
    showHistory();
    CancelInvoke("AfterResult");
    Invoke("AfterResult", kLossResetAfter, [this] { AfterResult(); });
}

void D2UZir::AfterResult() {
    CancelInvoke("AfterResult");
    if (wheelSpinner) wheelSpinner->RePositionBonusAndWinPos();
    if (WinPopupClass) WinPopupClass->HidePopup();
    if (bonusPopup) bonusPopup->HideBonus();
    HighlightWinner(false);
    ShowResultLights(false);
    // Comes last: it may send the next spin, whose answer replaces winNumber, and the highlight
    // above must be put out on the old number.
    ContinueSeriesOrReset();
}

void D2UZir::ShowResultLights(bool shown) {
    for (auto* light : {&wheelBlackHighlight, &wheelRingLight, &wheelCenterRingLight})
        if (*light) (*light)->SetActive(shown);
}

void D2UZir::HighlightWinner(bool shown) {
    const int n = gameData::winNumber;
    if (n < 0 || static_cast<size_t>(n) >= BetPosButtons.size() || !BetPosButtons[n]) return;
    // A position of another type has no highlight to switch and is passed over.
    if (auto* position = dynamic_cast<D2UZirBetPos*>(BetPosButtons[n].Get())) position->showHighLight(shown);
}
