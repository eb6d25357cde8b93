// Roulette Spin's start, win values and reveal.
#include "SpinGame/BrownRoulette/BrownRoulette.h"

#include "Roulette/RouletteColours.h"
#include "Shell/BonusPopupAnimator.h"
#include "Shell/gameData.h"
#include "SpinGame/BrownRoulette/SpinRoulette.h"
#include "platform/core/NumberFormat.h"

namespace {

// Takes one roulette table from the press of Spin back to an open table. Sending the spin starts
// the wheel without a number, the answer's number is handed to the wheel, and the wheel's
// completion event starts the reveal, a set of timers counted from that moment and ending in
// ResetRound(). The reveal reads winNumber, winAmount, bonus and historyWinNo from gameData, so
// these must be in place before the wheel comes to rest. A wheel that gets no number closes the
// game instead.
constexpr double kColourVoiceAt = 1.5;
constexpr double kWinShownAt = 3.0;
constexpr double kWinResetAt = 5.0;
constexpr double kLossResetAt = 3.5;

}  // namespace

void BrownRoulette::Start() {
    SetText(playerTxt, Str(gameData::playerName));
    if (coinFlyAnim) coinFlyAnim->SetActive(false);
    SetText(msgTxt, "");
    SetText(finalWinNoTxt, "");
    // The same chip that DefaultCoinSelected() picks further down; change both together.
    gameData::coinValue = 2;
    for (auto& group : NeighbourPositions)
        if (group) group->manager = this;
    SubscribeWheel();
    SpinGameController::Start();

    hideRules();
    // Works even before the wheel's own Start has run, since the wheel builds its motion on first
    // use.
    if (wheelSpinner) wheelSpinner->SetWheelPosition(0);
    ShowHistory();
    DefaultCoinSelected(2);
    for (auto& position : BetPosButtons)
        if (position) position->resetValues();
    UpdateScoreBoard();
    showInitialInteractables();
    enableBettingConditions();
}

// Both handlers capture this table, and the subscriptions are members so that they belong to it. A
// free spin raises at most one of the two events.
void BrownRoulette::SubscribeWheel() {
    if (!wheelSpinner) return;
    spinCompleted_ = wheelSpinner->OnSpinCompleted.Subscribe([this] { WheelRotationCompleted(); });
    noResult_ = wheelSpinner->OnNoResult.Subscribe([this] { closeThisGame(); });
}

// Stakes of 2 at a payout of 36 and 10 at a payout of 2 give 72 + 20 = 92. Empty entries among the
// relatives are passed over.
int BrownRoulette::winValueAtPos(const RouletteBetPos& p) {
    int sum = 0;
    for (const auto& relative : p.relatives)
        if (relative) sum += relative->BetVal * relative->payout;
    return sum;
}

// The list is indexed by the number itself and has 37 entries whatever the scene holds; a number
// without a table position keeps 0.
std::optional<std::vector<int>> BrownRoulette::WinValues() const {
    std::vector<int> values(kOutcomes, 0);
    for (size_t n = 0; n < values.size() && n < TablePositions.size(); ++n)
        if (TablePositions[n]) values[n] = winValueAtPos(*TablePositions[n]);
    return values;
}

void BrownRoulette::DefaultCoinSelected(int chipVal) {
    SpinGameController::DefaultCoinSelected(chipVal);
    if (coinSelectionManagerClass) coinSelectionManagerClass->setDefaultCoin();
}

void BrownRoulette::showRules() {
    if (Rules) Rules->SetActive(true);
}

void BrownRoulette::hideRules() {
    if (Rules) Rules->SetActive(false);
}

void BrownRoulette::ShowPopup(const std::string& key) {
    if (Popupmsg) Popupmsg->showMessage(key);
}

// ---- Betting open and closed ----

void BrownRoulette::OnBettingOpened() {
    Play(&AudioManager::Play_RoulettePlaceYourBetSound);
    SetText(handIdTxt, "R25" + std::to_string(gameData::gameCount));
    for (auto& group : NeighbourPositions)
        if (group) group->SetInteractable(true);
}

// The rules and close buttons stay off until OnTableOpenable(), while the group buttons come back
// separately in OnBettingOpened(). An open rules panel is taken down too, since disabling its
// button does not close it.
void BrownRoulette::OnBettingClosed() {
    for (auto& group : NeighbourPositions)
        if (group) group->SetInteractable(false);
    if (RulesButton) RulesButton->SetEnabled(false);
    if (CloseButton) CloseButton->SetInteractable(false);
    hideRules();
}

void BrownRoulette::OnTableOpenable() {
    if (RulesButton) RulesButton->SetEnabled(true);
    if (CloseButton) CloseButton->SetInteractable(true);
}

// ---- The spin and the reveal ----

void BrownRoulette::rotateWheel() {
    if (wheelSpinner) wheelSpinner->SpinWithoutNumber();
    SetText(finalWinNoTxt, "");
}

// The wheel keeps the number and looks at it when its free-spin time is up. It has to arrive
// before then, or the wheel raises OnNoResult and the game closes.
void BrownRoulette::OnResultReceived(int winNumber) {
    if (wheelSpinner) wheelSpinner->ReceiveServerResult(winNumber);
}

void BrownRoulette::WheelRotationCompleted() {
    // Taken from gameData and not from the wheel, so both must have been given the same number for
    // marker and ball to agree.
    const int number = gameData::winNumber;
    if (number >= 0 && static_cast<size_t>(number) < TablePositions.size() && TablePositions[number])
        TablePositions[number]->showWinmarker();
    ShowWinNumber(number);
    ShowHistory();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play_RouletteWinNumberPos(number);
    SetText(totalWinTxt, "You Won " + platform::NumberFormat::Format(gameData::winAmount, "0.00"));
    // Each step cancels a pending timer of its own name before setting a new one, so it runs once
    // per reveal.
    CancelInvoke("PlayWinPosColourSound");
    Invoke("PlayWinPosColourSound", kColourVoiceAt, [this] { PlayWinPosColourSound(); });
    CancelInvoke("delayedCallAfterWin");
    CancelInvoke("delayedCallAfterResult");
    // After a win the coins and score board come at 3.0 and the reset at 5.0. A loss has no such
    // step to wait for and resets at 3.5. The colour voice comes at 1.5 in both cases.
    if (gameData::winAmount > 0) {
        Invoke("delayedCallAfterWin", kWinShownAt, [this] { delayedCallAfterWin(); });
        Invoke("delayedCallAfterResult", kWinResetAt, [this] { delayedCallAfterResult(); });
    } else {
        Invoke("delayedCallAfterResult", kLossResetAt, [this] { delayedCallAfterResult(); });
    }
}

void BrownRoulette::ShowWinNumber(int number) {
    if (!finalWinNoTxt) return;
    finalWinNoTxt->SetText(std::to_string(number));
    // A number without a colour leaves the text in the colour it already had.
    if (const std::optional<platform::Color> colour = RouletteColours::NumberTextColour(number))
        finalWinNoTxt->SetColor(*colour);
}

void BrownRoulette::PlayWinPosColourSound() {
    CancelInvoke("PlayWinPosColourSound");
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play_RouletteColour(RouletteColours::VoiceOf(gameData::winNumber));
    // The win amount plays no part here, so a bonus of 2 or more also shows after a loss.
    if (gameData::bonus > 1 && bonusPopup) bonusPopup->ShowBonus(gameData::bonus);
}

void BrownRoulette::delayedCallAfterWin() {
    CancelInvoke("delayedCallAfterWin");
    if (coinFlyAnim) coinFlyAnim->SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->VibratePhone();
        audio->Play_RouletteYouWinSound();
    }
    UpdateScoreBoard();
}

void BrownRoulette::delayedCallAfterResult() {
    CancelInvoke("delayedCallAfterResult");
    ResetRound();
}

void BrownRoulette::ShowHistory() {
    if (Historymanager) Historymanager->SetHistory(gameData::historyWinNo);
}
