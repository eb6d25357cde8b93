// The Blue and Green roulette's widgets at the family's steps.
#include "SocketGame/BlueRoulette/managerBlueRoulette.h"

#include "Roulette/RouletteColours.h"
#include "Roulette/RouletteTableBuilder.h"
#include "Roulette/WinValues.h"
#include "Shell/gameData.h"
#include "SocketGame/BlueRoulette/BlueRouletteClockFill.h"
#include "SocketGame/BlueRoulette/BlueRouletteWheel.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Object.h"

namespace {

// Runs the roulette scenes on the shared socket round: table clicks become position indices for
// PlaceAt and RemoveAt, and the round's steps drive the wheel, clock, texts and buttons. The draw
// starts the wheel with the cycle's number; its end event reaches cardDistributionCompleted, and
// HighlightSide then presents the number and the win. Settings and the win values are both derived
// from the one table, so limits, stakes and results share its position order. BetPosButtons must
// keep that order too.
void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const platform::Ref<platform::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

const RouletteTable& managerBlueRoulette::Table() {
    // Built once on the first call and then shared by the settings and the win values.
    static const RouletteTable table = RouletteTableBuilder::European();
    return table;
}

SocketRoundSettings managerBlueRoulette::Settings() {
    SocketRoundSettings s;
    s.gameCode = "G-16";
    s.closingLog = "Closing Roulette Game...";
    s.lastCallSecond = 15;
    s.closingSecond = 10;
    s.drawSecond = 0;
    s.lateJoinBound = 5;
    s.openBound = 12;
    s.placeBetBound = 16;
    s.resultGrace = 2;
    s.betAcceptedDelay = 1.5;
    s.revealDelay = 1.5;
    s.revealWinDelay = 1.5;
    s.revealRefreshDelay = 2;
    s.historyLength = 12;
    // A slot never filled shows blank, not a zero that was never drawn.
    s.historyEmpty = -1;
    s.port = kServerPort;
    s.startChip = 2;
    // Position count, maxima and minima all come from the table, so there is one limit of each
    // kind for every position, at the same index.
    s.positions = static_cast<int>(Table().PositionCount());
    for (const RoulettePosition& p : Table().Positions()) s.maxima.push_back(p.maxBet);
    s.minima.assign(Table().PositionCount(), 2);
    s.betting = SpinBetVariant::Roulette();
    s.winValuesPlace = WinValuesPlace::AfterBetValues;
    s.wholeWinValues = true;
    s.wholeWinAmount = true;
    s.readsLastWinNo = false;
    s.appendsRoundSummary = false;
    s.clockDigits = 2;
    // Outcomes count from 0, so 37 of them allow results 0 to 36. There are no sides and no dealt
    // cards to check.
    s.checks = {.resultMin = 0, .resultMax = Table().OutcomeCount() - 1, .sideCount = 0, .maxDealt = 0};
    return s;
}

void managerBlueRoulette::Start() {
    // The class has two bases; the cast hands the buttons its BetPosManager part. The buttons and
    // the wheel are wired before the controller starts.
    for (auto& position : BetPosButtons)
        if (position) position->manager = static_cast<BetPosManager*>(this);
    for (auto& group : NeighbourPositions)
        if (group) group->manager = static_cast<BetPosManager*>(this);
    if (wheelSpinner)
        spinCompleted_ = wheelSpinner->OnSpinCompleted.Subscribe([this] { WheelRotationCompleted(); });
    SetText(playerTxt, Str(gameData::playerName));
    SetText(msgTxt, "");
    SetText(finalWinNoTxt, "");
    Show(clock, false);
    Show(coinFlyAnim, false);
    Show(Rules, false);
    if (timerFillImage) timerFillImage->SetFillAmount(1);
    SocketGameController::Start();
    // Written after the controller's Start so that this is the text left standing, in the two
    // digits that clockDigits asks for.
    SetText(timerTxt, "00");
    DefaultCoinSelected(gameData::coinValue);
}

std::vector<double> managerBlueRoulette::WinValuesOf(std::span<const int> stakes) {
    const std::vector<int> values = WinValues::Of(Table(), stakes);
    // The table's values are whole; they are widened only because the controller takes doubles,
    // and wholeWinValues writes them as integers again.
    return {values.begin(), values.end()};
}

int managerBlueRoulette::winValueAtPos(const BlueRouletteBetPos& p) {
    int total = 0;
    for (const auto& relative : p.relatives)
        if (relative) total += relative->BetVal * relative->payout;
    return total;
}

// ---- Betting ----

std::optional<size_t> managerBlueRoulette::IndexOf(const SpinBetPos& position) const {
    for (size_t i = 0; i < BetPosButtons.size(); ++i)
        if (BetPosButtons[i].Get() == &position) return i;
    return std::nullopt;
}

void managerBlueRoulette::PlaceBet(int, SpinBetPos& betposbutton) {
    // The index passed in is not used; the slot is looked up from the button, which must also be
    // interactable, so clicks on a closed table do nothing.
    const std::optional<size_t> i = IndexOf(betposbutton);
    if (i && betposbutton.IsInteractable()) PlaceAt(*i);
}

void managerBlueRoulette::RemoveBet(int, SpinBetPos& betposbutton) {
    const std::optional<size_t> i = IndexOf(betposbutton);
    if (i && betposbutton.IsInteractable()) RemoveAt(*i);
}

void managerBlueRoulette::DefaultCoinSelected(int chipVal) {
    gameData::coinValue = chipVal;
    if (coinSelectionManagerClass) coinSelectionManagerClass->setDefaultCoin();
}

void managerBlueRoulette::ShowStakes(std::span<const int> stakes) {
    for (size_t i = 0; i < BetPosButtons.size(); ++i)
        if (BetPosButtons[i]) BetPosButtons[i]->setValuesTo(i < stakes.size() ? stakes[i] : 0);
}

// ---- Controls ----

void managerBlueRoulette::SetTableEnabled(bool enabled) {
    if (enabled) {
        // The hand id is renewed when the table opens: in BlueRoulette a gameCount of 7 shows as
        // R167.
        const std::string prefix = Str(gameData::gameName) == "BlueRoulette"    ? "R16"
                                   : Str(gameData::gameName) == "GreenRoulette" ? "R15"
                                                                                : "";
        if (!prefix.empty()) SetText(handIdTxt, prefix + std::to_string(gameData::gameCount));
    }
    for (auto& position : BetPosButtons)
        if (position) position->SetInteractable(enabled);
    for (auto& group : NeighbourPositions)
        if (group) group->SetInteractable(enabled);
    // The eraser is left out because ApplyGameControls decides it by a rule of its own.
    for (size_t i = 0; i < Coins.size(); ++i)
        if (Coins[i] && static_cast<int>(i) != kEraserChip) Coins[i]->SetInteractable(enabled);
    if (RulesButton) RulesButton->SetInteractable(enabled);
    // The button that opens the rules is now off, so an open rules page is closed with it.
    if (!enabled) hideRules();
}

void managerBlueRoulette::ApplyGameControls(const SocketControls& c) {
    // The eraser needs both an open table and the controls' leave to erase; a scene with fewer
    // than 9 coins has none.
    if (static_cast<size_t>(kEraserChip) < Coins.size() && Coins[kEraserChip])
        Coins[kEraserChip]->SetInteractable(c.positions && c.eraserChip);
    // The eraser is no chip to hold on an empty table: the first chip again.
    if (c.positions && !c.eraserChip && gameData::coinValue == 0) DefaultCoinSelected(2);
}

void managerBlueRoulette::showRules() {
    Show(Rules, true);
}

void managerBlueRoulette::hideRules() {
    Show(Rules, false);
}

// ---- Messages, clock, figures ----

void managerBlueRoulette::ShowPopup(const std::string& key) {
    if (Popupmsg) Popupmsg->showMessage(key);
}

void managerBlueRoulette::HidePopup() {
    if (Popupmsg) Popupmsg->hideMessage();
}

void managerBlueRoulette::ShowMessage(const std::string& text) {
    if (!msgTxt) return;
    // Drops the previous message's timer. Without this, a message shown 1 s after another would
    // vanish after 0.5 s instead of 1.5 s.
    CancelInvoke("HideMessage");
    msgTxt->SetText(text);
    msgTxt->GetObject().SetActive(true);
    Invoke("HideMessage", 1.5, [this] {
        if (!msgTxt) return;
        msgTxt->SetText("");
        msgTxt->GetObject().SetActive(false);
    });
}

void managerBlueRoulette::ShowClock(int seconds, const std::string& text) {
    SetText(timerTxt, text);
    // Measured against totalTime, so at 40 a reading of 20 seconds half fills the ring.
    const BlueRouletteClockFill fill = BlueRouletteClockFill::For(seconds, totalTime);
    if (!timerFillImage) return;
    timerFillImage->SetFillAmount(fill.fill);
    timerFillImage->SetColor(fill.colour);
}

void managerBlueRoulette::ShowClockShown(bool shown) {
    Show(clock, shown);
}

SocketGameController::Sound managerBlueRoulette::SoundOf(SocketSound sound) const {
    if (sound == SocketSound::Win) return &AudioManager::Play_RouletteYouWinSound;
    return SocketGameController::SoundOf(sound);
}

// ---- The wheel and the reveal ----

void managerBlueRoulette::ShowLastResult(int number) {
    // -1 stands for no result yet, and it has no pocket to rest on, so the wheel is set to zero.
    if (wheelSpinner) wheelSpinner->SetWheelPosition(number == -1 ? 0 : number);
}

void managerBlueRoulette::StartResultShow() {
    // Only starts the spin; the reveal waits for the wheel's OnSpinCompleted, subscribed in Start.
    if (wheelSpinner) wheelSpinner->SpinToNumber(Cycle().WinNumber());
    SetText(finalWinNoTxt, "");
}

void managerBlueRoulette::WheelRotationCompleted() {
    // Roulette has no winning side to pass on, and HighlightSide ignores its argument and reads
    // the number from the cycle.
    cardDistributionCompleted("");
}

// The wheel has stopped: the credit is the cycle's; the marker, the number, its voice and the win text.
void managerBlueRoulette::HighlightSide(const std::string&) {
    const int number = Cycle().WinNumber();
    // TablePositions is indexed by the number itself, so entry 0 must be the straight on zero. A
    // number outside the list sets no marker.
    if (number >= 0 && static_cast<size_t>(number) < TablePositions.size() && TablePositions[number])
        TablePositions[number]->showWinmarker();
    DisplayFinalWinNumber(number);
    ShowHistory();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play_RouletteWinNumberPos(number);
    SetText(totalWinTxt, "You Won " + platform::NumberFormat::Format(Cycle().WinAmount(), "0.00"));
}

void managerBlueRoulette::DisplayFinalWinNumber(int number) {
    if (!finalWinNoTxt) return;
    finalWinNoTxt->SetText(std::to_string(number));
    // A number without a colour of its own keeps the text's previous colour.
    if (const std::optional<platform::Color> colour = RouletteColours::NumberTextColour(number))
        finalWinNoTxt->SetColor(*colour);
}

void managerBlueRoulette::ShowReveal() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play_RouletteColour(RouletteColours::VoiceOf(Cycle().WinNumber()));
}

void managerBlueRoulette::ShowWin(double) {
    // The amount is not needed here, since HighlightSide has already written it to totalWinTxt.
    Show(coinFlyAnim, true);
}

void managerBlueRoulette::HideWin() {
    Show(coinFlyAnim, false);
}

// There is no card show to clear; the wheel stays on its last number until the next spin.
void managerBlueRoulette::ResetResultShow() {}

void managerBlueRoulette::ShowHistory() {
    if (Historymanager) Historymanager->SetHistory(Cycle().Record().historyWinNo);
}
