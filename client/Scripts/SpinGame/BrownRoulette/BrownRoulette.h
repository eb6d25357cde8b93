// Roulette Spin: the single-zero roulette that spins on demand. The spin family's controller in the
// roulette variant, with its table positions and group buttons, the wheel that free-spins from the
// press of Spin until the answer's number, and the timed reveal: marker, number, voice, the win, the
// colour voice and bonus, the coin fly and score board, then the table again. "R25" and the play
// count name the hand.
#pragma once

#include <vector>

#include "Roulette/NeighbourBetPos.h"
#include "Roulette/RouletteBetPos.h"
#include "Roulette/RouletteCoinSelectionManager.h"
#include "Roulette/RouletteHistoryManager.h"
#include "Roulette/popupMessage.h"
#include "SpinGame/SpinGameController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class SpinRoulette;

class BrownRoulette : public SpinGameController {
public:
    static constexpr int kOutcomes = 37;

    // Scene settings.
    platform::Ref<platform::Text> finalWinNoTxt, handIdTxt;
    platform::Ref<platform::Object> Rules;                      // the rules panel
    std::vector<platform::Ref<RouletteBetPos>> TablePositions;  // the straight of each number
    std::vector<platform::Ref<NeighbourBetPos>> NeighbourPositions;
    platform::Ref<SpinRoulette> wheelSpinner;
    platform::Ref<RouletteCoinSelectionManager> coinSelectionManagerClass;
    platform::Ref<RouletteHistoryManager> Historymanager;
    platform::Ref<popupMessage> Popupmsg;
    platform::Ref<platform::Button> RulesButton;
    platform::Ref<platform::Object> coinFlyAnim;

    void showRules();
    void hideRules();
    void rotateWheel();
    void WheelRotationCompleted();
    void DefaultCoinSelected(int chipVal) override;

    // The total a straight position's number returns: its relatives' stakes times their payouts.
    static int winValueAtPos(const RouletteBetPos& p);

protected:
    void Start() override;

    SpinBetVariant Variant() const override { return SpinBetVariant::Roulette(); }
    int Outcomes() const override { return kOutcomes; }
    std::optional<std::vector<int>> WinValues() const override;
    void OnSpinSent() override { rotateWheel(); }
    void OnResultReceived(int winNumber) override;
    void OnBettingOpened() override;
    void OnBettingClosed() override;
    void OnTableOpenable() override;
    void ShowPopup(const std::string& key) override;

private:
    void ShowWinNumber(int number);
    void SubscribeWheel();
    void PlayWinPosColourSound();
    void delayedCallAfterWin();
    void delayedCallAfterResult();
    void ShowHistory();

    platform::Subscription spinCompleted_, noResult_;
};
