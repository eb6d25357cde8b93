// Zadu-2-Vad Udo: the ten-number wheel that spins on demand. The spin family's controller in the popup
// variant, with ten number positions and the Odd and Even quick bets, the auto-spin series, the wheel
// that waits for the answer's number and eases onto it, and the timed result: the lights, the big
// bonus popup, then the win popup and coin flow, the score board in "0.00" and the strip, then the
// next automatic spin or the table again.
#pragma once

#include <vector>

#include "SpinGame/CoinFlowAnim.h"
#include "SpinGame/S2WPopupMessage.h"
#include "SpinGame/SpinGameController.h"
#include "SpinGame/Zadu2VadUdo/D2UZirBetPos.h"
#include "SpinGame/Zadu2VadUdo/D2UZirCoinSelectionManager.h"
#include "SpinGame/Zadu2VadUdo/D2UZirHistoryItem.h"
#include "SpinGame/Zadu2VadUdo/D2UZirWheelSpinner.h"
#include "SpinGame/Zadu2VadUdo/D2UZirWinPopup.h"

class D2UZir : public SpinGameController {
public:
    static constexpr int kOutcomes = 10;
    // Lower multipliers are the wheel's bonus picture.
    static constexpr int kPopupBonusAbove = 10;
    // The multiplier whose win plays no coin flow.
    static constexpr int kNoCoinFlowBonus = 50;

    // Scene settings.
    platform::Ref<D2UZirWheelSpinner> wheelSpinner;
    platform::Ref<D2UZirCoinSelectionManager> coinSelectionManagerClass;
    std::vector<platform::Ref<D2UZirHistoryItem>> HistoryBox;
    std::vector<platform::SpritePtr> HistorySprites;  // by number
    platform::Ref<platform::Object> wheelBlackHighlight, wheelRingLight, wheelCenterRingLight;
    platform::Ref<platform::Object> CoinFlow;
    platform::Ref<D2UZirWinPopup> WinPopupClass;
    platform::Ref<S2WPopupMessage> Popupmsg;

    void rotateWheel();
    void WheelRotationCompleted();
    void DefaultCoinSelected(int chipVal) override;
    void showHistory();

protected:
    void Start() override;

    SpinBetVariant Variant() const override;
    int Outcomes() const override { return kOutcomes; }
    void OnSpinSent() override { rotateWheel(); }
    void OnResultReceived(int winNumber) override;
    void ShowPopup(const std::string& key) override;
    ScoreLook ScoreBoardLook() const override { return ScoreLook::Cents(); }

private:
    void delayedCallWithWin();
    void delayedCallWithoutWin();
    void AfterResult();
    void ShowResultLights(bool shown);
    void HighlightWinner(bool shown);
};
