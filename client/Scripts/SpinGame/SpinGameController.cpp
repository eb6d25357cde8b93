// The spin games' betting, the spin request and its answer, and leaving.
#include "SpinGame/SpinGameController.h"

#include "Betting/BetForm.h"
#include "Betting/SpinButtonRules.h"
#include "Shell/BonusPopupAnimator.h"
#include "Shell/RetryingRequest.h"
#include "Shell/gameData.h"
#include "SpinGame/AutoSpinLadder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace {

// Carries a round from the first chip to the next open table. Every betting command asks rules_
// for a result and passes it to AfterChange, which copies the new figures into gameData and
// redraws from there. SpinButtonClick closes the table and posts the stakes; the answer overwrites
// the credit in gameData, while rules_ keeps its older balance until ResetRound or startNewSpin
// copies the credit back. The derived game calls ContinueSeriesOrReset once its reveal is over.
// The flags betSend and betAccepted block a second spin, so they must be cleared before the next
// one.
void SetButton(const platform::Ref<platform::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

// ---- Life of the scene ----

void SpinGameController::Start() {
    // The limits are collected in the order of BetPosButtons, so one index means the same position
    // in the rules, the views and the posted stakes. An empty slot still takes an entry, with
    // limits of 0, so that later positions don't shift.
    std::vector<int> maxima, minima;
    for (auto& position : BetPosButtons) {
        maxima.push_back(position ? position->MaxBetVal : 0);
        minima.push_back(position ? position->MinBetVal : 0);
        if (position) position->manager = this;
    }
    rules_.emplace(Variant(), std::move(maxima), std::move(minima), gameData::playerCredit);
    // Sized from the scene's positions, so the store and the repeat never reach past either.
    gameData::betArray.assign(BetPosButtons.size(), 0);
    // The flags live in the session record and outlast a scene; one left set by an abandoned spin
    // would block SpinButtonClick here.
    gameData::betSend = gameData::betAccepted = gameData::winReceived = false;
    Screen();
}

// The first call hands the texts and the look to the round screen and keeps the reference. Later
// calls return at once, so a text field changed afterwards doesn't reach the screen.
RoundScreen& SpinGameController::Screen() {
    if (screen_) return *screen_;
    RoundScreen& screen = RoundScreen::Of(GetObject());
    screen.balanceTxt = balanceTxt;
    screen.totalBetTxt = totalBetTxt;
    screen.totalWinTxt = totalWinTxt;
    screen.msgTxt = msgTxt;
    screen.look = ScoreBoardLook();
    screen_ = &screen;
    return screen;
}

// Delayed calls and the request's callbacks capture this, so they have to end before the object
// does.
void SpinGameController::OnDestroy() {
    CancelInvoke();
    StopAllRoutines();
}

// ---- Betting ----

std::optional<size_t> SpinGameController::IndexOf(const SpinBetPos& position) const {
    // Positions are matched by address, not by value. One that isn't in the list gives no index,
    // and the callers then leave the table alone.
    for (size_t i = 0; i < BetPosButtons.size(); ++i)
        if (BetPosButtons[i].Get() == &position) return i;
    return std::nullopt;
}

// The index argument is ignored; the place in BetPosButtons is looked up instead, because that is
// the numbering the rules were built with.
void SpinGameController::PlaceBet(int, SpinBetPos& betposbutton) {
    std::optional<size_t> index = IndexOf(betposbutton);
    if (!index || !betposbutton.IsInteractable()) return;
    AfterChange(rules_->Place(*index, gameData::coinValue));
}

void SpinGameController::RemoveBet(int, SpinBetPos& betposbutton) {
    std::optional<size_t> index = IndexOf(betposbutton);
    if (!index || !betposbutton.IsInteractable()) return;
    AfterChange(rules_->Remove(*index, gameData::coinValue));
}

void SpinGameController::clearValuesInBetPos(SpinBetPos& betposbutton) {
    std::optional<size_t> index = IndexOf(betposbutton);
    if (!index || !betposbutton.IsInteractable()) return;
    AfterChange(rules_->Clear(*index));
}

// Commands for the whole table test no position's state and leave any refusal to the rules.
void SpinGameController::clearAllBetPos_Clicked() {
    AfterChange(rules_->ClearAll());
}

void SpinGameController::DoubleButtonClick() {
    AfterChange(rules_->Double());
}

void SpinGameController::PrevButtonClick() {
    AfterChange(rules_->Repeat());
}

// The quick bet lists hold indices into BetPosButtons, and the current chip goes on each of them.
void SpinGameController::ODDButton_Clicked() {
    AfterChange(rules_->PlaceOnEach(oddPositions, gameData::coinValue));
}

void SpinGameController::EVENButton_Clicked() {
    AfterChange(rules_->PlaceOnEach(evenPositions, gameData::coinValue));
}

// Sound and report come first, so a refused change is still heard and explained. A Closed refusal
// then returns before MirrorSession. That matters after an answer has arrived: the rules still
// hold the balance from before it, and mirroring would overwrite the server's credit in gameData.
void SpinGameController::AfterChange(const SpinBetResult& result) {
    if (result.outcome.sound != BetSound::None) Play(ChipSound(result.outcome.sound));
    Report(result.report);
    if (result.outcome.refusal == BetRefusal::Closed) return;
    ShowStakes();
    // Must come before the score board is drawn, since UpdateScoreBoard reads gameData and not the
    // rules.
    MirrorSession();
    UpdateScoreBoard();
    changeButtonInteractables();
}

// A short balance goes to the popup or to the message line, as the variant chooses. A stake below
// the minimum goes to ShowPopup in either case, which shows nothing unless the game overrides it.
void SpinGameController::Report(SpinBetReport report) {
    const SpinBetVariant& v = rules_->Variant();
    if (report == SpinBetReport::ShortBalance) {
        if (v.shortBalanceIsPopup) {
            ShowPopup(v.shortBalance);
        } else {
            ShowMessage(v.shortBalance);
        }
    }
    if (report == SpinBetReport::BelowMinimum) ShowPopup(v.belowMinimumPopup);
}

// Must run while the accepted stakes are still in the rules, so before ResetRound empties the
// table. PrevButtonClick later repeats from what is stored here.
void SpinGameController::storeRebetDatas() {
    rules_->StoreAccepted();
    const std::span<const int> stored = rules_->StoredBets();
    gameData::betArray.assign(stored.begin(), stored.end());
    gameData::previousBetAmount = rules_->PreviousBetAmount();
}

void SpinGameController::ShowStakes() {
    for (size_t i = 0; i < BetPosButtons.size(); ++i)
        if (BetPosButtons[i]) BetPosButtons[i]->setValuesTo(rules_->Stake(i));
}

void SpinGameController::MirrorSession() const {
    gameData::playerCredit = rules_->Balance();
    gameData::totalBet = rules_->TotalBet();
    gameData::previousBetAmount = rules_->PreviousBetAmount();
}

// ---- Button states ----

void SpinGameController::changeButtonInteractables() {
    // The button states are worked out from one snapshot of rules and chip, so call this after
    // every change to either; nothing here updates by itself.
    const SpinTableState state{.open = rules_->IsOpen(),
                               .totalBet = rules_->TotalBet(),
                               .previousBetAmount = rules_->PreviousBetAmount(),
                               .balance = rules_->Balance(),
                               .coinValue = gameData::coinValue};
    const SpinBetVariant& v = rules_->Variant();
    const SpinButtonStates b = SpinButtonRules::For(state, v);
    SetButton(DoubleButton, b.doubleBet);
    SetButton(ClearButton, b.clear);
    SetButton(RemoveButton, b.remove);
    SetButton(SpinButton, b.spin);
    SetButton(RepeatButton, b.repeat);
    SetButton(OddButton, b.odd);
    SetButton(EvenButton, b.even);
    SetButton(PlusButton, b.plus);
    SetButton(MinusButton, b.minus);
    SetButton(StopButton, b.stop);
    if (SpinButton) SpinButton->GetObject().SetActive(b.spinShown);
    if (StopButton) StopButton->GetObject().SetActive(b.stopShown);
    // The eraser is an optional index into Coins. The size test covers a scene with fewer chips
    // than the variant expects.
    if (v.eraserChip && *v.eraserChip < Coins.size()) SetButton(Coins[*v.eraserChip], b.eraserChip);
    // The call is virtual, so a game can move its own chip marker along with the value.
    if (b.fallBackToDefaultChip) DefaultCoinSelected(v.defaultChip);
    // The fallback may have changed the chip; the repeat rule does not read it.
}

// Closes the rules before the buttons, so a change that gets past a disabled button still meets a
// closed table. It also brings Spin back and hides Stop, which is why a caller that wants Stop
// shown must do that afterwards.
void SpinGameController::showInitialInteractables() {
    rules_->Close();
    for (auto* button : {&DoubleButton, &RepeatButton, &ClearButton, &RemoveButton, &SpinButton, &OddButton,
                         &EvenButton, &PlusButton, &MinusButton, &StopButton})
        SetButton(*button, false);
    if (SpinButton) SpinButton->GetObject().SetActive(true);
    if (StopButton) StopButton->GetObject().SetActive(false);
    DisableBetPosClicks();
}

// Blocks the views only. The rules stay open unless the caller closes them, as
// showInitialInteractables does.
void SpinGameController::DisableBetPosClicks() {
    for (auto& position : BetPosButtons)
        if (position) position->SetInteractable(false);
    for (auto& chip : Coins) SetButton(chip, false);
    OnBettingClosed();
}

// The rules open first because the button states depend on it. All chips are switched on before
// changeButtonInteractables, which may then switch the eraser off again; the other way round the
// eraser would stay on.
void SpinGameController::EnableBetPosClicks() {
    rules_->Open();
    OnBettingOpened();
    for (auto& position : BetPosButtons)
        if (position) position->SetInteractable(true);
    for (auto& chip : Coins) SetButton(chip, true);
    changeButtonInteractables();
}

void SpinGameController::enableBettingConditions() {
    if (rules_->CanOpen()) {
        EnableBetPosClicks();
    } else {
        Report(SpinBetReport::ShortBalance);
    }
    // Runs on both branches, so a game can't take it as proof that betting opened.
    OnTableOpenable();
}

void SpinGameController::ShowMessage(const std::string& msg) {
    Screen().ShowPassingMessage(msg, 1.5);
}

void SpinGameController::HideMessage() {
    Screen().HideMessage();
}

void SpinGameController::DefaultCoinSelected(int chipVal) {
    gameData::coinValue = chipVal;
}

// ---- The spin ----

void SpinGameController::SpinButtonClick() {
    // With no stake, or with an answer already accepted, the press does nothing and makes no
    // sound.
    if (rules_->TotalBet() <= 0 || gameData::betAccepted) return;
    Play(ButtonClickSound());
    // While a request is out the press still clicks, but no second bet is posted.
    if (gameData::betSend) return;
    // Closing comes before SendBet so that the stakes can't change between the post and the
    // result.
    showInitialInteractables();
    SendBet();
    if (bonusPopup) bonusPopup->HideBonus();
    OnSpinSent();
    // Has to follow showInitialInteractables, which hides Stop. With a count of 1 the spin is a
    // single one and no series starts.
    if (AutoSpinCount > 1) {
        AutoSpinActive = true;
        makeStopButtonActive();
    }
}

// ---- Auto-spin ----

void SpinGameController::PLUSButtonClicked() {
    Play(ButtonClickSound());
    AutoSpinCount = AutoSpinLadder::Up(AutoSpinCount);
    ShowAutoSpinCount();
}

void SpinGameController::MINUSButtonClicked() {
    Play(ButtonClickSound());
    AutoSpinCount = AutoSpinLadder::Down(AutoSpinCount);
    ShowAutoSpinCount();
}

void SpinGameController::StopButtonClick() {
    Play(ButtonClickSound());
    ShowStopOff();
}

void SpinGameController::ShowAutoSpinCount() const {
    SetText(autoSpinCountTxt, std::to_string(AutoSpinCount));
}

void SpinGameController::makeStopButtonActive() {
    SetButton(SpinButton, false);
    if (SpinButton) SpinButton->GetObject().SetActive(false);
    SetButton(StopButton, true);
    if (StopButton) StopButton->GetObject().SetActive(true);
}

// The last spin of a series: Stop is shown but there is nothing left to stop.
void SpinGameController::ShowStopOff() {
    // With a count of 1 and the flag down, ContinueSeriesOrReset takes its reset branch, so the
    // running spin is the last.
    AutoSpinCount = 1;
    AutoSpinActive = false;
    SetButton(SpinButton, false);
    SetButton(StopButton, false);
    if (SpinButton) SpinButton->GetObject().SetActive(false);
    if (StopButton) StopButton->GetObject().SetActive(true);
    ShowAutoSpinCount();
}

// Example: with a count of 3, stakes of 50 and a credit of 120, the next spin starts with a count
// of 2 and a credit of 70. A credit of exactly 50 would still do; with 40 the series ends and the
// table is reset.
void SpinGameController::ContinueSeriesOrReset() {
    if (AutoSpinActive && AutoSpinCount > 1 && gameData::playerCredit >= rules_->TotalBet())
        return startNewSpin();
    AutoSpinActive = false;
    ResetRound();
}

void SpinGameController::startNewSpin() {
    // The stakes stay on the table and are charged again.
    --AutoSpinCount;
    gameData::winAmount = 0;
    gameData::playerCredit -= rules_->TotalBet();
    // SendBet posts the balance held by the rules, so the charged credit must be copied there
    // before the spin goes out.
    rules_->SetBalance(gameData::playerCredit);
    gameData::bonus = 1;
    UpdateScoreBoard();
    // Works only if the reveal has already cleared betSend and betAccepted; otherwise the click
    // returns early after the stakes were charged.
    SpinButtonClick();
    // Comes after the click because showInitialInteractables has just put Spin back and hidden
    // Stop.
    if (AutoSpinCount == 1) ShowStopOff();
    ShowAutoSpinCount();
}

void SpinGameController::SendBet() {
    // Set before the request starts, so a further press is stopped from this moment. If the
    // request fails the flag stays set, and Start clears it when a spin game is next entered.
    gameData::betSend = true;
    gameData::winReceived = false;
    const std::vector<int> stakes(rules_->Stakes().begin(), rules_->Stakes().end());
    // Both arrays are made once; the table is closed, so nothing moves while the request runs.
    const BetForm form{.gameCode = Str(gameData::gameCode),
                       .gameType = gameData::gameType,
                       .stakeArrays = {{"bet_values", stakes}},
                       .winValues = WinValues(),
                       .playerCredit = rules_->Balance(),
                       .totalBet = rules_->TotalBet()};
    std::vector<platform::FormField> fields;
    for (const auto& [name, value] : form.Fields()) fields.push_back({name, value});
    RequestCall call{.kind = RequestKind::SpinGameBet,
                     .url = Str(gameData::smartGameBetSendURL),
                     .form = std::move(fields),
                     .onSuccess = [this](const std::string& body) { onBetSendingSuccess(body); },
                     .onError =
                         [this](const std::string& error) {
                             platform::Log::Info("Bet sending error....." + error);
                             closeThisGame();
                         },
                     .beforeTry = {}};
    StartRoutine(RetryingRequest(std::move(call)));
}

void SpinGameController::onBetSendingSuccess(const std::string& body) {
    platform::Log::Info("Bet send response.." + body);
    SetText(msgTxt, "");
    const SpinBetResponse r = SpinBetResponse::Parse(body, Outcomes());
    // Readability is tested first, since the success field means nothing in an answer that
    // couldn't be read. Past this test a successful answer has a number from 0 to Outcomes() - 1.
    if (!r.readable) {
        platform::Log::Error("Error: " + r.error);
        return closeThisGame();
    }
    if (!r.success) {
        if (r.Expired()) return sessionExpired();
        return closeThisGame();
    }
    gameData::betAccepted = gameData::winReceived = gameData::betSend = true;
    // The server's balance replaces the credit and the win is not added to it; winAmount is kept
    // for display.
    gameData::playerCredit = r.balance;
    gameData::gameCount = r.playCount;
    gameData::winNumber = r.winNumber;
    gameData::bonus = r.bonus;
    gameData::winAmount = r.winAmount;
    gameData::historyWinNo = r.historyNumber;
    gameData::historyBonus = r.historyBonus;
    // The balance text keeps the credit after the stakes until the reveal refreshes the score board.
    OnResultReceived(r.winNumber);
    storeRebetDatas();
}

void SpinGameController::ResetRound() {
    gameData::betAccepted = gameData::winReceived = gameData::betSend = false;
    gameData::winAmount = 0;
    gameData::bonus = 1;
    rules_->ResetTable();
    // Set after the table is emptied, so the session's credit is the balance that counts when
    // enableBettingConditions asks whether betting can open.
    rules_->SetBalance(gameData::playerCredit);
    gameData::totalBet = 0;
    UpdateScoreBoard();
    for (auto& position : BetPosButtons)
        if (position) position->resetValues();
    enableBettingConditions();
}

void SpinGameController::UpdateScoreBoard() {
    Screen().ShowScores(gameData::playerCredit, gameData::totalBet, gameData::winAmount);
}

// ---- Leaving ----

void SpinGameController::exitButton_clicked() {
    Play(ButtonClickSound());
    LeaveGame("Lobby");
}

void SpinGameController::closeThisGame() {
    LeaveGame("Lobby");
}

void SpinGameController::sessionExpired() {
    LeaveGame("Login");
}

void SpinGameController::LeaveGame(const std::string& scene) {
    // Pending calls and the request are stopped before the scene changes, so a late result can't
    // act on a game that is being left.
    CancelInvoke();
    StopAllRoutines();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSFX();
    GetEngine().Scenes().LoadScene(scene);
}

// ---- Sounds and texts ----

SpinGameController::Sound SpinGameController::ChipSound(BetSound sound) const {
    // Sounds without an entry give null, which Play accepts and passes over in silence.
    switch (sound) {
        case BetSound::ChipPlace:
            return &AudioManager::D2UZir_PlayChipPlacingSound;
        case BetSound::ChipRemove:
            return &AudioManager::D2UZir_PlayChipRemovalSound;
        case BetSound::ButtonClick:
            return &AudioManager::D2UZir_PlayButtonClickSound;
        default:
            return nullptr;
    }
}

void SpinGameController::Play(Sound sound) const {
    AudioManager* audio = AudioManager::Instance();
    if (audio && sound) (audio->*sound)();
}

void SpinGameController::SetText(const platform::Ref<platform::Text>& text, std::string value) const {
    RoundScreen::SetText(text, std::move(value));
}
