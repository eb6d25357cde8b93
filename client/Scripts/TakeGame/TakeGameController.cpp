// Carrying out the round's steps on the scene, the clock, the sounds and the network.
#include "TakeGame/TakeGameController.h"

#include "RoundScreen/RoundScreen.h"

#include "Betting/BetForm.h"
#include "Shell/BonusPopupAnimator.h"
#include "Shell/RetryingRequest.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/ClaimForm.h"
#include "TakeGame/TakeButtonRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Money.h"
#include "platform/core/SceneManager.h"

namespace {

using Kind = TakeAction::Kind;

}  // namespace

// ---- Life of the scene ----

// Scene settings are filled in after the component is added, so everything that reads them waits for Start.
void TakeGameController::Start() {
    // Made first, because the settings, messages and entry step below are all read from the cycle.
    cycle_.emplace(BettingSettings(), RoundSettings(), PositionMaxima());
    RoundScreen& screen = RoundScreen::Of(GetObject());
    screen.balanceTxt = balanceTxt;
    screen.totalBetTxt = totalBetTxt;
    screen.totalWinTxt = totalWinTxt;
    screen.msgTxt = msgTxt;
    screen.look = ScoreLook::Plain();
    screen_ = &screen;
    screen_->ShowOpeningBalance(platform::Money::ToCent(gameData::playerCredit));
    screen_->ShowMessage(cycle_->Betting().messages.amusement);
    RoundScreen::SetText(timerTxt, "");
    gameData::coinValue = cycle_->Betting().startChip;
    gameData::winReceived = gameData::wheelRotationWait = gameData::gameCounterUpdated = false;
    if (TimeManager* clock = TimeManager::Instance()) {
        // Read before the round is entered, since EntryFromSession passes this time on to the
        // cycle.
        createdRemaining_ = clock->RemainingTime();
        secondSubscription_ = clock->OnSecondChanged.Subscribe([this](int s) { OnTimerSecondChanged(s); });
    }
    // Subscribed before Enter, so a fetch or resync among its first actions finds its listeners in
    // place.
    SubscribeHelpers();
    if (coinSelectionManagerClass)
        coinSelectionManagerClass->selectionSound = [this] {
            Play(&AudioManager::FunGreen_PlayChipSelection);
        };
    DefaultCoinSelected(gameData::coinValue);
    // Comes last, as the returned actions draw on the screen and use the helpers set up above. The
    // session is read before Apply writes the record back over it.
    Apply(cycle_->Enter(EntryFromSession()));
}

void TakeGameController::OnDestroy() {
    // The handlers capture this object, so subscriptions, delayed calls and routines all have to
    // end before it is gone.
    secondSubscription_ = {};
    helperSubscriptions_.clear();
    CancelInvoke();
    StopAllRoutines();
    if (gameCounterUpdateClass) gameCounterUpdateClass->Stop();
}

void TakeGameController::SubscribeHelpers() {
    // Dropping the old handlers first lets this run again without doubling them; with two, one
    // click would place two chips.
    helperSubscriptions_.clear();
    if (WinManagerClass) {
        helperSubscriptions_.push_back(
            WinManagerClass->OnResult.Subscribe([this](const TakeWinResponse& r) { ResultArrived(r); }));
        helperSubscriptions_.push_back(
            WinManagerClass->OnFetchEnded.Subscribe([this](FetchStep step) { FetchEnded(step); }));
    }
    if (gameCounterUpdateClass) {
        helperSubscriptions_.push_back(gameCounterUpdateClass->OnAnswered.Subscribe(
            [this](const std::string& body, double delay) { ResyncAnswered(body, delay); }));
        helperSubscriptions_.push_back(
            gameCounterUpdateClass->OnFailed.Subscribe([this](const std::string& e) { ResyncFailed(e); }));
    }
    for (auto& position : BetPosButtons) {
        if (!position) continue;
        helperSubscriptions_.push_back(
            position->OnPlace.Subscribe([this](TakeBetPos& p) { PlaceBet(p.betIndex, p); }));
        helperSubscriptions_.push_back(
            position->OnRemove.Subscribe([this](TakeBetPos& p) { RemoveBet(p.betIndex, p); }));
    }
}

// Joins the round saved in the session with the remaining time captured in Start.
TakeEntry TakeGameController::EntryFromSession() const {
    TakeEntry entry{gameData::LoadRound()};
    entry.remainingTime = createdRemaining_;
    return entry;
}

// ---- The round's inputs ----

void TakeGameController::OnTimerSecondChanged(int seconds) {
    Apply(cycle_->OnSecondMark(seconds));
}

// Like the other inputs here, this only hands the event to the cycle and carries out the actions
// it returns.
void TakeGameController::WheelRotationCompleted() {
    Apply(cycle_->OnSpinFinished());
}

void TakeGameController::closeThisGame() {
    Apply(cycle_->CloseThisGame());
}

void TakeGameController::sessionExpired() {
    Apply(cycle_->SessionExpired());
}

void TakeGameController::exitButton_clicked() {
    Apply(cycle_->Exit());
}

void TakeGameController::ResultArrived(const TakeWinResponse& result) {
    Apply(cycle_->OnResultArrived(result));
}

void TakeGameController::FetchEnded(FetchStep step) {
    Apply(cycle_->OnFetchEnded(step));
}

void TakeGameController::ResyncAnswered(const std::string& body, double networkDelay) {
    Apply(cycle_->OnResyncAnswer(body, networkDelay));
}

void TakeGameController::ResyncFailed(const std::string& error) {
    Apply(cycle_->OnResyncFailed(error));
}

// ---- Betting ----

std::optional<size_t> TakeGameController::IndexOf(const TakeBetPos& position) const {
    // Compares addresses, so the index is the position's place in BetPosButtons, which is also how
    // the book's stakes are matched to the buttons.
    for (size_t i = 0; i < BetPosButtons.size(); ++i)
        if (BetPosButtons[i].Get() == &position) return i;
    return std::nullopt;
}

// The index argument is ignored: the event passes the position's betIndex, while the book goes by
// the place IndexOf finds.
void TakeGameController::PlaceBet(int, TakeBetPos& position) {
    std::optional<size_t> index = IndexOf(position);
    if (!index || !position.IsEnabled() || !TakesChip(position)) return;
    // Runs before the book has judged the chip, so it happens even when Place then refuses.
    BeforeChipsPlaced();
    AfterBetChange(cycle_->Book().Place(*index, gameData::coinValue));
}

void TakeGameController::RemoveBet(int, TakeBetPos& position) {
    std::optional<size_t> index = IndexOf(position);
    // TakesChip is not asked here, so a position that would turn the chip down can still give its
    // stake back.
    if (!index || !position.IsEnabled()) return;
    AfterBetChange(cycle_->Book().Remove(*index, gameData::coinValue));
}

void TakeGameController::clearAllBetPos_Clicked() {
    AfterBetChange(cycle_->Book().ClearAll());
}

void TakeGameController::cancelSpecificBetButton_Clicked() {
    AfterBetChange(cycle_->Book().CancelLast());
}

void TakeGameController::DoubleButtonClick() {
    AfterBetChange(cycle_->Book().Double());
}

void TakeGameController::PrevButtonClick() {
    const BetOutcome outcome = cycle_->Book().Rebet();
    // Told of the result before the stakes are redrawn, and also when the rebet was refused.
    OnRebet(outcome.changed);
    AfterBetChange(outcome);
}

// Shared ending of every betting click. Only a closed table skips the refresh; other refusals
// still go through it, because a refused CancelLast has disarmed itself and its button must show
// that.
void TakeGameController::AfterBetChange(const BetOutcome& outcome) {
    if (outcome.sound != BetSound::None) Play(ChipSound(outcome.sound));
    if (outcome.refusal == BetRefusal::Closed) return;
    ShowStakes();
    UpdateScoreBoard();
    ApplyButtons();
    MirrorSession();
}

void TakeGameController::BetButtonClick() {
    Apply(cycle_->BetButton());
}

void TakeGameController::takeButtonClicked() {
    Apply(cycle_->TakeButton());
}

void TakeGameController::DefaultCoinSelected(int chipVal) {
    // Stands when there is no chip group. With one, setDefaultCoin selects the first chip, and
    // that chip's own value replaces this one.
    gameData::coinValue = chipVal;
    if (coinSelectionManagerClass) coinSelectionManagerClass->setDefaultCoin();
}

// ---- Carrying out the round's steps ----

void TakeGameController::Apply(const TakeActions& actions) {
    // Carried out in the order the cycle gave them. The session copy is written after the last
    // one, even when the list is empty.
    for (const TakeAction& action : actions) Carry(action);
    MirrorSession();
}

// Carries out one action. Helpers and pictures a scene may lack are tested first, so their actions
// are skipped without them.
void TakeGameController::Carry(const TakeAction& a) {
    TimeManager* clock = TimeManager::Instance();
    switch (a.kind) {
        case Kind::ClockText:
            return RoundScreen::SetText(timerTxt, a.text);
        case Kind::ClockFill:
            if (timerFillImage) timerFillImage->SetFillAmount(static_cast<float>(a.amount));
            return;
        case Kind::Message:
            return screen_->ShowMessage(a.text);
        case Kind::Buttons:
            return ApplyButtons();
        case Kind::Figures:
            return UpdateScoreBoard();
        case Kind::Stakes:
            // With the flag the positions are reset without asking the book; without it they are
            // redrawn from the book's stakes.
            return a.flag ? ResetPositions() : ShowStakes();
        case Kind::History:
            return ShowHistory();
        case Kind::Blink:
            return RoundScreen::Show(clockBaseBlink, a.flag);
        case Kind::Sound:
            return Play(SoundOf(a.sound));
        case Kind::Vibrate:
            if (AudioManager* audio = AudioManager::Instance()) audio->VibratePhone();
            return;
        case Kind::ShowBonus:
            return ShowBonus(a.number);
        case Kind::Hook:
            // Hidden before the hook and outside it, so the popup goes away whatever a game does
            // in OnHook.
            if (a.hook == TakeHook::BettingClosing && bonusPopup) bonusPopup->HideBonus();
            return OnHook(a.hook);
        case Kind::SendBet:
            return SendBet();
        case Kind::FetchResult:
            // Nothing comes back here: the outcome arrives later through ResultArrived or
            // FetchEnded.
            if (WinManagerClass) WinManagerClass->AccessWinValue(cycle_->Round());
            return;
        case Kind::ResyncClock:
            // The reply comes in later through ResyncAnswered or ResyncFailed.
            if (gameCounterUpdateClass) gameCounterUpdateClass->Resync();
            return;
        case Kind::RestartClock:
            // With the server time given as 0, the next draw stamp is itself the time left: 60
            // stands for a draw 60 seconds away.
            if (clock) clock->SyncClock(0, a.number, 0);
            return;
        case Kind::SyncClock:
            if (clock) clock->SyncClock(a.serverTime, a.nextDraw, static_cast<float>(a.delay));
            return;
        case Kind::StartSpin:
            if (wheelSpinner) wheelSpinner->SpinToNumber(a.number);
            return;
        case Kind::RestWheel:
            return RestResult(a.number);
        case Kind::CoinShower:
            return StartCoinShower();
        case Kind::StartTake:
            return StartTake();
        case Kind::StopSounds:
            if (AudioManager* audio = AudioManager::Instance()) audio->StopSFX();
            return;
        case Kind::Leave:
            if (a.delay > 0) {
                // Scene name and click flag are captured by value, because the action list is gone
                // by the time the delayed call runs.
                Invoke("LeaveGame", a.delay,
                       [this, scene = a.text, click = a.flag] { LeaveGame(scene, click); });
            } else {
                LeaveGame(a.text, a.flag);
            }
            return;
    }
}

void TakeGameController::StartCoinShower() {
    funGreenCoinAnim* shower = funGreenCoinAnimClass.Get();
    // When set, this object replaces the separately assigned shower altogether; if it has no
    // shower component, none starts.
    if (coinfallAnim) {
        coinfallAnim->SetActive(true);
        shower = coinfallAnim->GetComponent<funGreenCoinAnim>();
    }
    if (shower) shower->startCoinAnim();
}

void TakeGameController::LeaveGame(const std::string& scene, bool click) {
    // Delayed calls, routines and the resync are stopped before the next scene loads, so none of
    // them acts on the round being left.
    CancelInvoke();
    StopAllRoutines();
    if (gameCounterUpdateClass) gameCounterUpdateClass->Stop();
    if (click) Play(SoundOf(TakeSound::ButtonClick));
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSFX();
    GetEngine().Scenes().LoadScene(scene);
}

void TakeGameController::ApplyButtons() {
    const TakeBetBook& book = cycle_->Book();
    // The eraser has nothing to take off an empty table, so an ordinary chip is selected before
    // the controls are worked out. Once bets are closed the selection is left alone.
    if (book.IsOpen() && TakeButtonRules::EraserFallsBack(gameData::coinValue, book.TotalBet()))
        DefaultCoinSelected(cycle_->Betting().fallbackChip);
    if (cycle_->Betting().logsEmptyTable && book.IsOpen() && book.TotalBet() <= 0)
        platform::Log::Info("llllllllllllllllll......" + std::to_string(book.PreviousBetAmount()));
    // The controls follow from the book's state at this moment, so any change to the book has to
    // come before this call.
    const TakeButtonStates b = TakeButtonRules::For(book.RoundState(), cycle_->Betting());
    RoundScreen::SetControl(BetButton, BetButtonAnim, b.bet);
    RoundScreen::SetControl(PrevButton, PrevBtnAnim, b.prev);
    RoundScreen::SetControl(TakeButton, TakeButtonAnim, b.take);
    RoundScreen::SetControl(CancelBetButton, CancelBetButtonAnim, b.clear);
    RoundScreen::SetControl(CancelSpecificBetButton, CancelSpecificBetButtonAnim, b.cancelLast);
    RoundScreen::SetControl(DoubleButton, {}, b.doubleBet);
    if (ZoomButton) ZoomButton->SetInteractable(b.zoom);
    // Positions and chips share one flag, so a chip cannot be picked while the table takes no
    // bets.
    for (auto& position : BetPosButtons)
        if (position) position->SetEnabled(b.positions);
    SetChipsActive(b.positions);
    // Called after the shared controls are set, so what a game changes here is not overwritten by
    // them.
    OnControls(b);
}

void TakeGameController::SetChipsActive(bool active) {
    for (auto& chip : Coins) {
        if (!chip) continue;
        if (active) {
            chip->setActive();
        } else {
            chip->setDeActive();
        }
    }
}

void TakeGameController::ShowStakes() {
    // Buttons beyond the book's positions are harmless: Stake answers 0 for them.
    for (size_t i = 0; i < BetPosButtons.size(); ++i) {
        // Only the positions that moved: a table of a thousand positions is shown after every chip.
        if (!BetPosButtons[i]) continue;
        if (const int stake = cycle_->Book().Stake(i); stake != BetPosButtons[i]->BetVal)
            BetPosButtons[i]->setValuesTo(stake);
    }
}

// After a loss or a claim: each position reset, which in most games also puts its highlight out.
void TakeGameController::ResetPositions() {
    // Only the buttons are reset. The book must have been emptied as well, or the next ShowStakes
    // would find the stakes different and put them back.
    for (auto& position : BetPosButtons)
        if (position) position->resetValues();
}

void TakeGameController::UpdateScoreBoard() {
    const RoundRecord& r = cycle_->Record();
    screen_->ShowScores(platform::Money::ToCent(r.playerCredit), r.totalBet, r.winAmount);
}

void TakeGameController::MirrorSession() const {
    // Counterpart of LoadRound in EntryFromSession: the record saved here is what a later entry
    // starts from.
    gameData::StoreRound(cycle_->Record());
}

void TakeGameController::Play(Sound sound) const {
    AudioManager* audio = AudioManager::Instance();
    // A null sound means silence. The parentheses are needed because a call binds tighter than the
    // member pointer operator.
    if (audio && sound) (audio->*sound)();
}

// ---- The exchanges ----

void TakeGameController::SendBet() {
    const TakeBetBook& book = cycle_->Book();
    // Copied out of the book's span, so the vector stays as it is even if the book changes later.
    const std::vector<int> stakes(book.Stakes().begin(), book.Stakes().end());
    // Both arrays are made once per send; the figures do not move while it runs.
    BetForm form{.gameCode = Str(gameData::gameCode),
                 .gameType = gameData::gameType,
                 .stakeArrays = BetForm::SplitStakes(cycle_->Betting().stakeFields, stakes),
                 .winValues = WinValuesFor(stakes),
                 .playerCredit = book.Balance(),
                 .totalBet = book.TotalBet()};
    RequestCall call{.kind = RequestKind::TakeGameBet,
                     .url = Str(gameData::takeGameBetSendURL),
                     .form = FormOf(form.Fields()),
                     .onSuccess = [this](const std::string& body) { Apply(cycle_->OnBetAnswer(body)); },
                     .onError = [this](const std::string& error) { Apply(cycle_->OnBetFailed(error)); },
                     .beforeTry = {}};
    // The call is moved into the routine, which goes on after this method returns; its answer
    // comes back through the cycle as actions.
    StartRoutine(RetryingRequest(std::move(call)));
}

void TakeGameController::StartTake() {
    // The counting starts at once, beside the request, and does not wait for the claim to be
    // answered.
    StartRoutine(AnimateTake());
    auto& clock = GetEngine().Clock();
    RequestCall call{
        .kind = RequestKind::TakeGameClaim,
        .url = Str(gameData::takeGameClaimURL),
        .form = FormOf(ClaimForm{Str(gameData::gameCode)}.Fields()),
        .onSuccess =
            [this, &clock](const std::string& body) {
                // The delay runs from the stamp set in beforeTry, so a retry does not count the
                // time of the failed one: begun at 105.0 and answered at 105.3, it gives 0.3
                // seconds.
                Apply(cycle_->OnClaimAnswer(body, clock.RealtimeSinceStartup() - requestStartTime_));
            },
        .onError = [this](const std::string& error) { Apply(cycle_->OnClaimFailed(error)); },
        .beforeTry = [this, &clock] { requestStartTime_ = clock.RealtimeSinceStartup(); }};
    StartRoutine(RetryingRequest(std::move(call)));
}

platform::Routine TakeGameController::AnimateTake() {
    auto& clock = GetEngine().Clock();
    while (true) {
        // Waits first, so the opening step uses a later frame's time and not that of the frame in
        // which the take began.
        co_await platform::NextFrame();
        std::optional<TakeFigures> figures = cycle_->StepTakeAnimation(clock.DeltaTime());
        // The cycle decides when the counting is over by returning no figures; the last ones shown
        // stay on the screen.
        if (!figures) co_return;
        screen_->ShowCounting(figures->win, figures->balance, cycle_->Round().takeWinFormat);
    }
}

// ---- Game defaults (the American roulette's) ----

void TakeGameController::ShowBonus(int bonus) {
    if (bonusPopup) bonusPopup->ShowBonus(bonus);
}

void TakeGameController::RestResult(int number) {
    if (wheelSpinner) wheelSpinner->SetWheelPosition(number);
}

std::vector<int> TakeGameController::PositionMaxima() const {
    // An empty list gives every position the game's default maximum, which the book fills in.
    return {};
}

std::optional<std::vector<int>> TakeGameController::WinValuesFor(const std::vector<int>&) const {
    // No value at all, which differs from an empty list: this game has no win values to put in the
    // form.
    return std::nullopt;
}

TakeGameController::Sound TakeGameController::SoundOf(TakeSound sound) const {
    switch (sound) {
        case TakeSound::Tick:
            return &AudioManager::PlayTicSound;
        case TakeSound::Win:
            return &AudioManager::Zeduruzedar_PlayWinSound;
        case TakeSound::Lose:
            return &AudioManager::Zeduruzedar_PlayLoseSound;
        case TakeSound::ButtonClick:
            return &AudioManager::FunGreen_PlayButtonClick;
        case TakeSound::Take:
            return &AudioManager::FunGreen_PlayTake;
        default:
            // Sounds without a case come back as null, which Play passes over.
            return nullptr;
    }
}

TakeGameController::Sound TakeGameController::ChipSound(BetSound sound) const {
    switch (sound) {
        case BetSound::ChipPlace:
            return &AudioManager::FunGreen_PlayChipPlace;
        case BetSound::ChipRemove:
            return &AudioManager::FunGreen_PlayChipRemove;
        case BetSound::ButtonClick:
            return &AudioManager::FunGreen_PlayButtonClick;
        default:
            return nullptr;
    }
}

std::vector<TakeHistoryCell> TakeGameController::HistoryCells(size_t count) {
    const RoundRecord& r = cycle_->Record();
    // The round's outcome count goes along with the two histories, so the cells are built for this
    // game's range of results; the caller settles how many it wants.
    return TakeHistory::Cells(r.historyWinNo, r.historyBonus, count, cycle_->Round().outcomeCount);
}
